/*
 * Keeps one program-wide pointer to the phone's side and falls back to an object that drops calls
 * and answers nothing, so callers need no null check.
 */
#include "shell/bridge/host.h"

namespace sb {
namespace {

class AbsentHost : public Host {
 public:
  void call(std::string_view /*method*/) override {}
  void call(std::string_view /*method*/, std::string_view /*argument*/) override {}
  std::optional<std::string> ask(std::string_view /*method*/) override { return std::nullopt; }
};

Host* installed = nullptr;

}  // namespace

Host& Host::getInstance() {
  static AbsentHost absent;
  return installed ? *installed : absent;
}

void Host::install(Host* host) {
  installed = host;
}

}  // namespace sb
