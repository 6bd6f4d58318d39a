/*
 * Collects the paths of bad resources behind one mutex until `takeMissing` empties the list.
 */
#include "engine/core/missing.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/log.h"

namespace sb {
namespace {

// Touch the list only while holding `lock()`.
std::vector<std::string>& missingPaths() {
  static std::vector<std::string> paths;
  return paths;
}

// Pictures are decoded side by side.
std::mutex& lock() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

void recordMissing(std::string_view path) {
  const std::scoped_lock held(lock());
  // A path already listed is not logged again, until the list has been taken.
  if (std::ranges::find(missingPaths(), path) != missingPaths().end()) return;
  missingPaths().emplace_back(path);
  logLine("missing or damaged: {}", path);
}

std::vector<std::string> takeMissing() {
  const std::scoped_lock held(lock());
  return std::exchange(missingPaths(), {});
}

}  // namespace sb
