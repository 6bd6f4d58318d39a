#pragma once

#include "appwall/app_list.h"
#include "shell/view/base_view.h"

namespace sb {

/// The three apps that pop out of the home screen's more-games button: a new one and two popular ones.
class AddMoreView : public BaseView {
 public:
  /// Shows the view, which is hidden until then.
  void play_anim();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  void onRun() override;

 private:
  void showIcon(Node& slot, const APP_TYPE& app);
  void wiggleInTurn();
  Node* slotAt(Vec2 point) const;
  Node* part(std::string_view name) const { return getUINode()->getChildByName(name); }
};

}  // namespace sb
