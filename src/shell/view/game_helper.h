#pragma once

#include <string_view>
#include <vector>

#include "shell/singleton.h"
#include "shell/view/find.h"

namespace sb {

/// Small utilities of the views. It has no state, so its operations need no instance.
class GameHelper : public Singleton<GameHelper> {
 public:
  // The lookups behind `find`, which describes them.
  static Node* getChildFromNodeByName(const Node* root, std::string_view name);
  static Node* getChildFromNodeByNameAndTag(const Node* root, std::string_view name, int tag);

  /// The numbers of an event word such as "4_5". An empty piece is 0, except at the end, where it is dropped.
  static std::vector<int> getArrayByString(std::string_view text, char separator);
  /// The value of a text of decimal digits; 0 for the empty text.
  static int StringToInt(std::string_view digits);

  /// Moves the anchor of an unrotated node and leaves the node where it is drawn.
  static void reset_anchorpoint(Node* node, Vec2 anchor);
};

}  // namespace sb
