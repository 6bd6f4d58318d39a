#pragma once

#include "toolkit/panel/move_tool_view.h"

namespace sb {

/// The buttons of the four tasks. Each works once: it sends the level its own name followed by "_beclicked", and the
/// panel leaves until that task is done.
class MUVGAMEDessertToolView : public MoveToolView {
 public:
  /// Comes back, and ticks the button of the task that has just been finished.
  void ui_use_end();

 protected:
  void onRun() override;
  void onToolClick(const Touch& touch) override;

 private:
  int clickedTag_ = 0;
  bool panelEnabled_ = true;
};

}  // namespace sb
