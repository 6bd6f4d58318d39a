#pragma once

#include <string>
#include <string_view>

#include "shell/view/base_view.h"

namespace sb {

/// Turns groups of a level's nodes into a connect-the-dots figure. It draws nothing and takes no touch: the level
/// feeds it the tip of its tool, and hears its word when the stroke has come back to the first point.
class DrawPointToPointWithThing : public BaseView {
 public:
  /// Binds and hides the figure. The children of each group are tagged from 1: the points; the marks, which blink for
  /// the next point and stay for those reached; the pieces of line that leave each point; and, optionally, extras that
  /// pop in with the points. An empty message keeps "draw_p_2_p_over".
  void set_init_params(Node* points, Node* marks, Node* things, std::string_view message, Node* extra = nullptr);

  /// The points pop in; does nothing if they have already.
  void onStart();
  /// The tool's tip is at this world point. True if that closes the figure.
  bool onMoved(Vec2 point);
  /// The stroke broke off, and gives back the last point that it reached.
  void onEnded();
  /// Takes the points and marks away and leaves the line; the figure can be started again.
  void onClear();
  /// Takes the line away too.
  void onClearAll();

 private:
  int countPoints() const;
  int getNextTag() const { return isClosing_ ? 1 : currentIndex_ + 1; }
  void add_tishi();
  void reach(int tag);

  bool isOver_ = false;
  bool isStart_ = false;
  /// Only the stroke back to the first point remains.
  bool isClosing_ = false;
  /// This stroke has reached a point.
  bool isMoved_ = false;
  /// The number of points reached.
  int currentIndex_ = 0;
  std::string shuoMing_ = "draw_p_2_p_over";
  Weak<Node> pointRoot_;
  Weak<Node> markRoot_;
  Weak<Node> thingRoot_;
  Weak<Node> extraRoot_;
};

}  // namespace sb
