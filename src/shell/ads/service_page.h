#pragma once

#include "shell/view/sui_view.h"

namespace sb {

/// The button in the home screen's top-left corner that opens the customer-service page.
class KeFuBtnView : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
};

/// The customer-service page, with one switch that is kept in the settings.
class KeFuView : public SUIView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
  void showSwitch();
};

}  // namespace sb
