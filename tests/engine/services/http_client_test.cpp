/*
 * Runs HttpClient against a real server on a free loopback port, which lives on its own thread for
 * the length of one test. The client answers only when it is driven, either by poll, as in fetch,
 * or by awaitNewRequests, so callbacks run on the test's thread. The client is shared by the
 * tests, while the server and its routes are made anew for each.
 */
#include "engine/net/http_client.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <optional>
#include <thread>

namespace sb {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class Http : public testing::Test {
 protected:
  Http() {
    const std::string text = "text/plain";
    server.Get("/hello", [=](auto& in, auto& out) { out.set_content("hello " + in.get_param_value("who"), text); });
    server.Post("/echo", [=](auto& in, auto& out) { out.set_content("posted " + in.body, text); });
    server.Get("/go", [](auto& in, auto& out) { out.set_redirect(in.get_param_value("to")); });
    server.set_keep_alive_timeout(1);
    server.Get("/loop", [](auto&, auto& out) { out.set_redirect("/loop"); });
    // Blocks a server thread until the destructor sets testOver. The future is shared because the
    // server keeps its handlers in copyable functions, which a plain future would not allow.
    server.Get("/stall", [over = testOver.get_future().share()](auto&, auto&) { over.wait(); });
    server.Get("/endless", [=](auto&, auto& out) {
      // Never reports an end: it hands over 64 KiB each time it is asked, so only the client can
      // break off.
      out.set_chunked_content_provider(
          text, [](size_t, httplib::DataSink& sink) { return sink.write(std::string(1 << 16, 'x').data(), 1 << 16); });
    });
    // The port is bound before the thread starts, so base is known and usable as soon as the
    // constructor returns.
    base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~Http() override {
    // Must come before the join of the thread, which waits for the server's handlers: a stalled
    // one returns only after this.
    testOver.set_value();
    server.stop();
  }

  // Replaces the request's own onResponse and polls until the answer is there. The callback refers
  // to a local variable, which is sound because fetch does not return before it has run. There is
  // no limit of its own; it relies on the request to end or time out.
  HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    request.onResponse = [&](const HttpResponse& response) { answer = response; };
    client.send(std::move(request));
    EXPECT_FALSE(answer) << "answered from inside send";
    while (!answer) {
      client.poll();
      std::this_thread::sleep_for(1ms);
    }
    return *answer;
  }

  HttpClient& client = HttpClient::getInstance();
  std::promise<void> testOver;
  httplib::Server server;
  std::string base;
  // Declared last, so it is joined before the server it runs is destroyed.
  std::jthread thread;
};

TEST_F(Http, GetsPostsAndFollowsRedirects) {
  EXPECT_EQ(fetch({.url = base + "/hello?who=you"}).body, "hello you");
  // The redirect is a bare path, to be resolved against the server, and it drops the query, which
  // leaves the name empty.
  EXPECT_EQ(fetch({.url = base + "/go?to=/hello"}).body, "hello ");
  EXPECT_EQ(fetch({.method = HttpRequest::Method::Post, .url = base + "/echo", .body = "this"}).body, "posted this");
  EXPECT_TRUE(fetch({.method = HttpRequest::Method::Post, .url = base + "/echo"}).succeeded);
}

TEST_F(Http, FailsWithAReasonAndSaysWhetherTryingAgainCouldHelp) {
  // Permanent means that the same request would fail again, as with a bad address or an oversized
  // answer. A 404, a redirect loop or a refused connection may pass. The ftp case shows that the
  // protocol is checked again after a redirect.
  const struct {
    std::string url;
    const char* reason;
    bool permanent;
  } cases[] = {
      {base + "/absent", "404", false},
      {base + "/endless", "too long", true},
      {base + "/loop", "redirects", false},
      {"file:///etc/passwd", "protocol", true},
      {base + "/go?to=ftp://127.0.0.1:1/", "protocol", true},
      {"http://127.0.0.1:1/", "connect", false},
      {"", "URL", true},
  };
  for (const auto& [url, reason, permanent] : cases) {
    const HttpResponse response = fetch({.url = url});
    EXPECT_FALSE(response.succeeded) << url;
    EXPECT_THAT(response.error, testing::HasSubstr(reason)) << url;
    EXPECT_EQ(response.permanent, permanent) << url;
  }
  const HttpResponse late = fetch({.url = base + "/stall", .timeout = 50ms});
  EXPECT_THAT(late.error, testing::HasSubstr("Timeout"));
  EXPECT_FALSE(late.permanent);
}

TEST_F(Http, AStalledRequestIsAwaitedOnceAndHoldsNothingUp) {
  client.send({.url = base + "/stall", .timeout = 60s});
  // Gives up after 50 ms with the stalled request still pending; from here on it no longer counts
  // as new.
  client.awaitNewRequests(50ms);

  const auto start = Clock::now();
  std::string followUp;
  client.send({.url = base + "/hello", .onResponse = [&](const HttpResponse&) {
                 client.send({.url = base + "/hello?who=again",
                              .onResponse = [&](const HttpResponse& response) { followUp = response.body; }});
               }});
  // Has to wait for the greeting and also for the request sent from inside its callback, but not
  // for the stalled one. Waiting for that would take up to 60 s, well over the 20 s allowed below.
  client.awaitNewRequests(60s);
  EXPECT_EQ(followUp, "hello again");
  EXPECT_EQ(client.pendingRequests(), 1u);
  EXPECT_LT(Clock::now() - start, 20s);
}

}  // namespace
}  // namespace sb
