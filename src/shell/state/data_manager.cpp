/*
 * Splits a text at a delimiter and drops empty pieces: "a,,b" split at "," gives "a" and "b".
 */
#include "shell/state/data_manager.h"

#include <ranges>

namespace sb {

std::vector<std::string> DataManager::getStringVector(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, delimiter)) {
    if (!piece.empty()) pieces.emplace_back(piece.begin(), piece.end());
  }
  return pieces;
}

}  // namespace sb
