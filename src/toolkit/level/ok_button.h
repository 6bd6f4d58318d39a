#pragma once

#include <functional>

#include "engine/action/action.h"
#include "engine/scene/node.h"

// The life of an OK button: revealed when its step is done, pulsing, pressed once. A null button is left alone.

namespace sb {

/// If the button is hidden, it pops in with a sparkle and then pulses.
void revealOkButton(Node* button);

/// Swells to 1.05 and shrinks to `low`, over and over.
Action okPulse(float low = 1 / 1.05f);

/// If the touch hits the button and it is ready: a chime, a sparkle, and the button shrinks away in half a second, to
/// be revealed again later; `then` follows that. Answers whether it was pressed.
bool pressOkButton(Node* button, const Touch& touch, Ease shrink = backOut(), std::function<void()> then = {});

/// Only the shrinking of `pressOkButton`; `then` follows it.
void dismissOkButton(Node* button, Ease shrink, std::function<void()> then = {});

/// A level's own OK button that stands beside the item list while that is open, and in its place while it is not.
class DockedOkButton {
 public:
  /// Hides the button and puts it beside the list, whose content must be at rest.
  void dock(Node* button, const Node& listContent);
  /// Slides the button, shown or not, to where it belongs.
  void followList(bool listOpen);
  Node* get() const { return button_; }

 private:
  Weak<Node> button_;
  Vec2 okOpenPos_{0, 0};
  Vec2 okClosedPos_{0, 0};
};

}  // namespace sb
