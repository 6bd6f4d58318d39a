#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// Captures the screen as it is built, and shows the picture on a card with a button that saves it. It takes every
/// touch until it has left.
class PrintScreenView : public BaseView {
 public:
  PrintScreenView() : BaseView(kTouchPriority) {}

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  static constexpr int kTouchPriority = -5;

  void onRun() override;
  void onExit() override;
  Node* part(std::string_view name) const { return getUINode()->getChildByName(name); }
  void mountCapture();
  void arrangeButtons();
  void leave();
  void close();
};

}  // namespace sb
