#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace sb {

/// An HTTP server on a free port that only this machine can reach. It answers on threads of its own, and neither its
/// start nor its end keeps the caller waiting.
class LoopbackServer {
 public:
  /// `addRoutes` is also told the address. Throws std::runtime_error when no port can be had.
  explicit LoopbackServer(const std::function<void(httplib::Server&, const std::string& address)>& addRoutes);
  ~LoopbackServer();

  /// As in "http://127.0.0.1:40312".
  const std::string& address() const { return address_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string address_;
  std::future<void> listening_;
};

}  // namespace sb
