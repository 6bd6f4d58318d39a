#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sb {

struct HttpResponse {
  // The whole answer arrived, with a status from 200 to 299.
  bool succeeded = false;
  int status = 0;
  std::string body;
  // Why it did not succeed.
  std::string error;
  // Sending the request again would fail it the same way: the answer was too long, or the address is not one that
  // is spoken.
  bool permanent = false;
};

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  // Only http and https are spoken, also after a redirect.
  std::string url;
  std::string body;
  std::chrono::milliseconds timeout = std::chrono::seconds(15);
  // A longer answer fails the request.
  size_t maxResponseBytes = 4 << 20;
  // May be empty. Called once, from `poll`, and never from inside `send`.
  std::function<void(const HttpResponse&)> onResponse;
};

// Runs HTTP requests side by side without ever blocking. The host polls it once a frame, so answers arrive on the
// main thread. Requests still under way when the process ends are abandoned.
class HttpClient {
 public:
  static HttpClient& getInstance();

  void send(HttpRequest request);

  // Moves every request on and delivers the answers that are complete.
  void poll();

  // For a virtual clock, which would outrun any server: waits in real time, at most `limit`, for the requests that
  // have not been waited for before, and delivers their answers.
  void awaitNewRequests(std::chrono::milliseconds limit);

  size_t pendingRequests() const { return transfers_.size(); }

 private:
  struct Transfer;

  HttpClient();
  void deliver(Transfer& transfer, int result);

  void* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace sb
