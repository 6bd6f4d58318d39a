#pragma once

#include "engine/scene/node.h"
#include "shell/singleton.h"

namespace sb {

/// Where a hand stands on its target.
enum class HEADPOSITION {
  /// Hopping on the target's position.
  Above = 4,
  /// On the middle of the target's box.
  Centre = 8,
};

/// The hands that show what to do next. They live on the effect layer, take no touches and go on until they are
/// removed. A null target gets no hand. There is no state, so they need no instance.
class HeadManager : public Singleton<HeadManager> {
 public:
  /// A tapping hand, in place of all other hands.
  static void addClickHead(const Node* target, HEADPOSITION position = HEADPOSITION::Centre);
  static void removeClickHead();

  /// A hand that drags between two world points, in place of all other hands.
  static void addMoveHead(Vec2 from, Vec2 to);
  static void addMoveHead(const Node* from, const Node* to);
  static void removeMoveHead();

  /// One more bouncing hand, known by the target's tag.
  static void addGuideHead(const Node* target, HEADPOSITION position = HEADPOSITION::Above);
  /// Removes the first bouncing hand that has the target's tag.
  static void removeGuideHead(const Node* target);
  /// Removes them all.
  static void removeGuideHead();
};

}  // namespace sb
