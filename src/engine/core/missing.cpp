#include "engine/core/missing.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace sb {
namespace {

std::vector<std::string>& missingPaths() {
  static std::vector<std::string> paths;
  return paths;
}

}  // namespace

void recordMissing(std::string_view path) {
  if (std::ranges::find(missingPaths(), path) != missingPaths().end()) return;
  missingPaths().emplace_back(path);
  logLine("missing or damaged: {}", path);
}

std::vector<std::string> takeMissing() {
  return std::exchange(missingPaths(), {});
}

}  // namespace sb
