#include "host/desktop/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace sb {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kWorkers = 4;
/// A connection that stays silent holds up the end for this long.
constexpr int kIdleSeconds = 1;

}  // namespace

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&, const std::string&)>& addRoutes)
    : server_(std::make_unique<httplib::Server>()) {
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  // The library's own options would let two games that run at once share a port.
  server_->set_socket_options([](socket_t) {});
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(1);
  server_->set_keep_alive_timeout(kIdleSeconds);

  const int port = server_->bind_to_any_port(kLoopback);
  if (port < 0) throw std::runtime_error("cannot open a port on the loopback interface");
  address_ = fmt::format("http://{}:{}", kLoopback, port);
  addRoutes(*server_, address_);
  listening_ = std::async(std::launch::async, [this] { server_->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
  using namespace std::chrono_literals;
  // A server that has not begun to listen would not hear the stop.
  while (!server_->is_running() && listening_.wait_for(100us) != std::future_status::ready) {
  }
  server_->stop();
  listening_.wait();
}

}  // namespace sb
