#pragma once

#include <string_view>

#include "shell/view/base_view.h"
#include "toolkit/drag/one_finger.h"

namespace sb {

/// A child of the running scene that slides in from the left, covers the game and takes every touch until it starts
/// to close. The banner stays hidden while any such panel is there.
class SlidingPanel : public BaseView {
 public:
  bool init() override;
  bool onTouchBegan(const Touch& touch) final;

 protected:
  /// The panels are drawn in the order in which they are asked for touches, whichever came first.
  enum class Depth { YouMayLike, ExitDialog, Wall };
  enum class Side { Left = -1, Right = 1 };

  SlidingPanel(std::string_view name, Depth depth, int touchPriority);

  void onEnter() override;
  void onExit() override;

  /// What a finger that comes down takes hold of, if anything; it becomes the click node.
  virtual Node* grab(const Touch& touch) = 0;
  /// The panel is out of sight and about to be removed.
  virtual void onClosed() {}

  void setTouchPriority(int priority);
  /// Writes the text of that key on the content's heading.
  void setTitle(std::string_view key);
  void close(Side towards, float waitSeconds = 0);

 private:
  OneFinger finger_;
  /// Until it starts to close.
  bool isActive_ = true;
};

}  // namespace sb
