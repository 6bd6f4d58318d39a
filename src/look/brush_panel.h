#pragma once

#include <string_view>

#include "toolkit/panel/move_tool_view.h"

namespace sb {

/// How a painting tool looks in the hand, and where it paints.
struct BrushLook {
  std::string_view picture;
  /// What it gives off, and where, in fractions of the picture's size. The eraser gives off nothing.
  std::string_view particles = {};
  Vec2 particlesAt{0, 0};
  /// From the finger to the point that paints, in fractions of the picture's size.
  Vec2 tip;
  /// The tool stays on the panel while its brush is in the hand.
  bool keepVisible = false;
};

/// What the makeup and gown panels share: some of their tools paint on the bride, and the others only open a list.
class BrushPanel : public MoveToolView {
 protected:
  /// Lifts the touched tool as that brush, and starts a stroke at the finger.
  void liftBrush(const Touch& touch, const BrushLook& brush);
  /// Lifts a likeness of the touched tool, which paints nothing.
  void liftAccessory(const Touch& touch);
  /// The level's sprite of that name, or null.
  Sprite* findCanvas(std::string_view name) const { return find<Sprite>(getParent(), name); }
  /// May be called at every move of a stroke.
  static void playStrokeSound(std::string_view file = "shua.mp3");
};

}  // namespace sb
