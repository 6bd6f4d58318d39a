#include "levels/ceremony/dessert/task_panel.h"

#include "engine/action/actions.h"
#include "shell/effects/effect_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/view/find.h"
#include "toolkit/bar/reward.h"

namespace sb {
namespace {

/// The tag of a button that stands for no task.
constexpr int kNoTask = 0;
/// The reward waits for the panel to arrive.
constexpr float kArrivalSeconds = 0.5f;

}  // namespace

void MUVGAMEDessertToolView::onRun() {
  loadPanel("l_csb/4_ui_guonei.csb", 0);
}

void MUVGAMEDessertToolView::onToolClick(const Touch& /*touch*/) {
  if (!panelEnabled_) return;
  Node* button = getClickNode();
  if (button->getTag() == kNoTask) return EffectManager::shakeNode(button);

  sounds().playClickTool();
  if (button->getOpacity() != kReadyOpacity) return;
  button->setOpacity(kBusyOpacity);
  clickedTag_ = button->getTag();
  tellParent(button->getName() + "_beclicked");
  addExitAction();
}

void MUVGAMEDessertToolView::ui_use_end() {
  addComeAction();
  panelEnabled_ = false;
  rewardTool(*this, find(getUINode(), "tool1")->getChildByTag(clickedTag_), kArrivalSeconds);
  run(after(kArrivalSeconds + kRewardSeconds, [this] { panelEnabled_ = true; }));
}

}  // namespace sb
