#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// The button in the bottom-right corner that opens the store's rating page. It places itself.
class RateUsView : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
};

}  // namespace sb
