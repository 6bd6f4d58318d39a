#pragma once

#include <vector>

#include "toolkit/drag/drop_view.h"

namespace sb {

/// A sliding bar that hands out its tools one at a time. Its content holds "bg", whose children are the tools, tagged
/// in their order of use, and their shadows. Taking the current tool slides the bar away; it comes back by itself when
/// the tool is let go unused, and with a reward when the level calls `ShowUIEnd`.
class GameUIView : public DropView {
 public:
  /// For `onRun`, once the content is loaded: says where "bg" shows and how far it and its tools go to hide, and
  /// hides them.
  void init_all_vec(Vec2 showPos, Vec2 hideOffset, Vec2 toolOffset);

  /// Slides the bar in and pops the tools out.
  virtual void ShowUI();
  /// Slides the bar out, and clears `isToolUsed` and `isTouchEnded`.
  virtual void HideUI();
  /// Slides the bar in, ticks the current tool and makes the next one current.
  virtual void ShowUIEnd();

  /// The tag of the tool that may be taken.
  int getCurrentTool() const { return currentTool_; }
  void setCurrentTool(int tag) { currentTool_ = tag; }
  /// While set, lifting the finger does not bring the bar back.
  bool isToolUsed() const { return toolUsed_; }
  void setToolUsed(bool used) { toolUsed_ = used; }
  /// The finger has been lifted since the tool was taken.
  bool isTouchEnded() const { return touchEnded_; }

  /// Hides the copy and keeps the bar away while an animation does the tool's work.
  void suspendTool();
  /// Ends that animation with work left to do: the tool is back under the finger or, if that is gone, in the bar.
  void resumeTool();
  /// The tool's work is done: ends its drag, if that is still under way, and calls `ShowUIEnd`.
  void finishTool();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  /// The current tool is the drop node and the bar is leaving: start the drag with `onDropBegin`.
  virtual void onToolTaken(const Touch& touch) { onDropBegin(touch); }
  /// Called only while the tool is in hand; the copy follows the finger afterwards.
  virtual void onToolMoved(const Touch& /*touch*/) {}
  /// Called only for a drag that is still under way; the copy flies back afterwards.
  virtual void onToolReleased() {}
  /// Seconds from `ShowUIEnd` to the sparkle; by default, as long as the tools take to pop out.
  virtual float getRewardDelay() const;

 private:
  struct Home {
    Weak<Node> node;
    Vec2 position;
  };

  Node* getBar() const;
  Node* findCurrentTool() const;
  void slideIn();
  void popTools();
  void tuckTools();

  int currentTool_ = 0;
  /// Out of sight, or on its way there.
  bool isAway_ = true;
  bool toolUsed_ = false;
  bool touchEnded_ = false;
  Vec2 showPos_{0, 0};
  Vec2 hideOffset_{0, 0};
  Vec2 toolOffset_{0, 0};
  /// Where the scene file put each child of "bg".
  std::vector<Home> homes_;
};

}  // namespace sb
