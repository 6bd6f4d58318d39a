/*
 * Parses the numbers in event words and re-anchors nodes in place.
 */
#include "shell/view/game_helper.h"

#include <algorithm>
#include <charconv>

namespace sb {

std::vector<int> GameHelper::getArrayByString(std::string_view text, char separator) {
  std::vector<int> numbers;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    numbers.push_back(StringToInt(piece));
    // The last piece has no separator behind it, hence the cap.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return numbers;
}

int GameHelper::StringToInt(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

void GameHelper::reset_anchorpoint(Node* node, Vec2 anchor) {
  if (!node) return;
  // Needs the old anchor, so it precedes setAnchor: width 100, scale 2, anchor 0 to 0.5 shifts by
  // 100.
  node->shift(node->getContentSize().at(anchor - node->getAnchor()) * node->getScale());
  node->setAnchor(anchor);
}

}  // namespace sb
