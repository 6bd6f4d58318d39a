/*
 * Runs HTTP requests with curl's multi interface, without a thread of its own. Sending only
 * registers a transfer; data moves and callbacks run when poll is called, so poll must be called
 * regularly. Each finished transfer is turned into a response, taken off the list and then
 * reported. A caller that cannot go on without the answers can block for a limited time with
 * awaitNewRequests.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace sb {
namespace {

constexpr char kProtocols[] = "http,https";
// The protocol list also applies to redirects, so a server cannot lead a request to another kind
// of URL.
constexpr long kMostRedirects = 5;
constexpr int kAwaitStepMilliseconds = 20;

// A write error comes only from `receive`, which refuses an answer that is too long.
bool isPermanent(CURLcode result) {
  return result == CURLE_WRITE_ERROR || result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_URL_MALFORMAT;
}

}  // namespace

// One request on its way.
struct HttpClient::Transfer {
  // Curl is given pointers to this object and to the request's body, so a transfer must not move
  // in memory; the client therefore holds each one by unique_ptr.
  explicit Transfer(HttpRequest sent) : request(std::move(sent)) {
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this, a request that times out during a name lookup blocks until the lookup ends.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    // A proxy named by the environment cannot reach this machine's own servers.
    if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
    if (request.method == HttpRequest::Method::Post) {
      // The size is stated because the body may contain zero bytes; curl does not copy the body,
      // which has to live as long as the transfer.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
  }

  // Taking fewer bytes than offered ends the transfer with a write error.
  static size_t receive(char* bytes, size_t, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // With a limit of 100 bytes and 90 received, a block of 20 is refused whole.
    if (transfer.received.size() + count > transfer.request.maxResponseBytes) return 0;
    transfer.received.append(bytes, count);
    return count;
  }

  // The status stays 0 if no answer arrived. A body is passed on only for a 2xx status; 404 / 100
  // is 4, so that becomes an error.
  HttpResponse finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status)};
    if (result != CURLE_OK) {
      response.error = result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
      response.permanent = isPermanent(result);
    } else if (status / 100 != 2) {
      response.error = fmt::format("status {}", status);
    } else {
      response.succeeded = true;
      response.body = std::move(received);
    }
    return response;
  }

  HttpRequest request;
  // Declared after the request so that it is destroyed first, while the data it points to still
  // exists.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  std::string received;
  bool awaited = false;
};

HttpClient& HttpClient::getInstance() {
  // Never destroyed: tearing a request down could hold up the exit.
  static HttpClient& client = *new HttpClient;
  return client;
}

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

void HttpClient::send(HttpRequest request) {
  transfers_.push_back(std::make_unique<Transfer>(std::move(request)));
  curl_multi_add_handle(multi_, transfers_.back()->handle.get());
}

void HttpClient::poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    Transfer* transfer = nullptr;
    // The private pointer set in the constructor leads from curl's handle back to its transfer.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The message must not be used after this call, since removing the handle from the multi
    // invalidates it.
    deliver(*transfer, message->data.result);
  }
}

// The response and the callback are taken out first, because erasing destroys the transfer. The
// callback comes last, when the list is consistent again, so it may send another request.
void HttpClient::deliver(Transfer& transfer, int result) {
  const HttpResponse response = transfer.finish(static_cast<CURLcode>(result));
  const auto onResponse = std::move(transfer.request.onResponse);
  curl_multi_remove_handle(multi_, transfer.handle.get());
  std::erase_if(transfers_, [&](const auto& held) { return held.get() == &transfer; });
  if (onResponse) onResponse(response);
}

// Blocks until the requests not yet waited for are done or the limit is reached. Requests that
// callbacks send meanwhile count as new too.
void HttpClient::awaitNewRequests(std::chrono::milliseconds limit) {
  const auto anyNew = [this] {
    return std::ranges::any_of(transfers_, [](const auto& transfer) { return !transfer->awaited; });
  };
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (anyNew() && std::chrono::steady_clock::now() < deadline) {
    // Sleeps until there is network activity, but for 20 milliseconds at most, so the deadline is
    // overrun only slightly.
    curl_multi_poll(multi_, nullptr, 0, kAwaitStepMilliseconds, nullptr);
    poll();
  }
  // Whatever is still running has had its wait, so a slow server does not hold up the next call as
  // well.
  for (const auto& transfer : transfers_) transfer->awaited = true;
}

}  // namespace sb
