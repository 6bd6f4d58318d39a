#pragma once

#include "appwall/app_list.h"
#include "appwall/sliding_panel.h"

namespace sb {

/// What the back key opens: it asks whether to leave the game, and suggests three other apps meanwhile.
class TuiChuView : public SlidingPanel {
 public:
  TuiChuView();

  void onTouchEnded(const Touch& touch) override;

 protected:
  void onRun() override;
  Node* grab(const Touch& touch) override;

 private:
  void addSpinners();
  void showApp(Node& slot, const APP_TYPE& app);
  Node* part(std::string_view name) const { return getUINode()->getChildByName(name); }
};

}  // namespace sb
