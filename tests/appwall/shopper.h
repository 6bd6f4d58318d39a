#pragma once

#include <gmock/gmock.h>

#include "appwall/you_may_like.h"
#include "player/player.h"

namespace sb {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A player who looks at the promoted apps.
class Shopper : public Player {
 public:
  using Player::Player;

  Node* openExitDialog() {
    game().back();
    wait(1);
    return sight::findType("TuiChuView");
  }
  Node* openYouMayLike() {
    Node* panel = runningScene()->addChild(create<CaiNiXiHuanView>());
    wait(1);
    return panel;
  }
  Node* openWallWith(const Node* button) {
    tap(button);
    wait(2);
    return sight::findType("AppView");
  }

  /// What the phone is asked to do when the node is tapped.
  std::vector<std::string> callsOnTap(const Node* node) {
    game().takeHostCalls();
    tap(node);
    return game().takeHostCalls();
  }
};

/// The slots below a node that show an icon.
inline std::vector<Node*> filledSlots(Node* below) {
  std::vector<Node*> slots;
  for (Node* icon : sight::findAllIf(below, [](Node& node) { return node.getZ() == -1 && node.getName().empty(); })) {
    Node* frame = icon->getParent();
    slots.push_back(frame->getName() == "kuang" ? frame->getParent() : frame);
  }
  return slots;
}

inline std::vector<std::string> appsShown(Node* below) {
  std::vector<std::string> names;
  for (const Node* slot : filledSlots(below)) names.push_back(slot->getName());
  return names;
}

}  // namespace sb
