#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "host/desktop/stand_in_host.h"

namespace sb {

/// The desktop's stand-ins with a record of what the game calls. It never quits. When manual, it still answers
/// questions but acts on nothing, so that a test can send the callbacks itself.
class RecordingHost : public StandInHost {
 public:
  RecordingHost(const Options& options, bool manual) : StandInHost(options, [] {}), manual_(manual) {}

  std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

  void call(std::string_view method) override {
    calls_.emplace_back(method);
    if (!manual_) StandInHost::call(method);
  }

  void call(std::string_view method, std::string_view argument) override {
    calls_.push_back(fmt::format("{} {}", method, argument));
    if (!manual_) StandInHost::call(method, argument);
  }

  std::optional<std::string> ask(std::string_view method) override {
    calls_.emplace_back(method);
    return StandInHost::ask(method);
  }

 private:
  bool manual_;
  std::vector<std::string> calls_;
};

}  // namespace sb
