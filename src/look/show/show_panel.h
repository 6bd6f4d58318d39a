#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// The eight buttons of the final show, which is its parent. Tags 1 to 4, on the right, choose a background; tags 5 to
/// 8, on the left, start an effect.
class MUVGAMEZhanShiToolView : public BaseView {
 public:
  /// Slides the buttons in from both sides, row by row.
  void showUI();
  bool onTouchBegan(const Touch& touch) override;

 private:
  void onRun() override;
  Node* buttons() const { return getUINode()->getChildByName("bg"); }
  void choose(Node& button);
  void acceptTapsAfter(float seconds);

  bool canClick_ = false;
  int selectedTag_ = 0;
};

}  // namespace sb
