#pragma once

#include "appwall/app_list.h"
#include "appwall/sliding_panel.h"

namespace sb {

/// The panel of popular apps that the final show opens: `runningScene()->addChild(create<CaiNiXiHuanView>())`. The
/// current screen stands still from the moment the panel is built until it has closed.
class CaiNiXiHuanView : public SlidingPanel {
 public:
  CaiNiXiHuanView();

  void onTouchEnded(const Touch& touch) override;

 protected:
  void onRun() override;
  Node* grab(const Touch& touch) override;
  void onClosed() override;

 private:
  void showName(Node& slot, const APP_TYPE& app);
  void showIcon(Node& slot, const APP_TYPE& app);
  Node* part(std::string_view name) const { return getUINode()->getChildByName("bg")->getChildByName(name); }

  Weak<Node> pausedScreen_;
  Weak<Node> spinner_;
};

}  // namespace sb
