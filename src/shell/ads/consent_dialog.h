#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// The first screen of every launch until the player has agreed to the privacy terms. Agreeing leads to the logo,
/// refusing quits, and two links open the policies.
class YinSiView : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;

 private:
  void onRun() override;
  void agree();

  Weak<Node> panel_;
};

}  // namespace sb
