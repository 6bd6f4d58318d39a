#pragma once

#include <filesystem>

#include "host/desktop/loopback_server.h"

namespace sb {

/// Stands in for the maker's web service, so that nothing leaves the machine: it takes the launch report, and lists a
/// made-up catalogue of apps whose icons are among the resources.
class StandInService : public LoopbackServer {
 public:
  explicit StandInService(const std::filesystem::path& resources);
};

}  // namespace sb
