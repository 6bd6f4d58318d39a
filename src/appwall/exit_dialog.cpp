/*
 * Shows the exit dialog with its suggested apps and its buttons. `onRun` puts a spinner at every
 * slot and leaves the filling to a `Suggestions` child, which calls back into `showApp` with a
 * slot and its app. `grab` settles what a touch holds, and `onTouchEnded` acts on that alone.
 */
#include "appwall/exit_dialog.h"

#include "appwall/app_manager.h"
#include "appwall/app_view.h"
#include "appwall/slots.h"
#include "appwall/suggestions.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/layers/main_layer.h"

namespace sb {
namespace {

constexpr int kTouchPriority = -10;

AppFeed& apps() {
  return AppManager::getInstance()->tuichuApps;
}

}  // namespace

TuiChuView::TuiChuView() : SlidingPanel(kExitDialogName, Depth::ExitDialog, kTouchPriority) {}

void TuiChuView::onRun() {
  addGrayLayer();
  loadUI("apps/tuichu_shu.csb", ALIGNTYPE::Center, SCALETYPE::Contain, kPanelDesignSize);
  setTitle("apps_leave");
  addSpinners();
  addChild(make<Suggestions>(Suggestions::Plan{
      .slots = part("gengduo"),
      .feeds = {&apps()},
      .onIcon = [this](Node& slot, const APP_TYPE& app) { showApp(slot, app); },
  }));
}

void TuiChuView::addSpinners() {
  const Node* slots = part("gengduo");
  Node* spinners = getUINode()->addChild(make<Node>());
  spinners->setName("loading_node");
  // With the position and scale of the slots' parent, a spinner can take over its slot's own
  // coordinates unchanged.
  spinners->setPosition(slots->getPosition());
  spinners->setScale(slots->getScale().x);
  for (const Ref<Node>& slot : slots->getChildren()) {
    Node* spinner = addSpinner(*spinners);
    // `showApp` finds the spinner by this tag, so the slots' tags must differ from one another.
    spinner->setTag(slot->getTag());
    spinner->setPosition(slot->getPosition());
  }
}

void TuiChuView::showApp(Node& slot, const APP_TYPE& app) {
  slot.setVisible(true);
  nameSlot(slot, slot.getChildByName("name"), app, kWholeCaption);
  addIconBehind(slot, app);
  // The spinner is gone after this, so a slot can be shown only once.
  part("loading_node")->getChildByTag(slot.getTag())->removeFromParent();
}

Node* TuiChuView::grab(const Touch& touch) {
  for (const Ref<Node>& slot : part("gengduo")->getChildren()) {
    // A hit on the child "wan" counts for the slot too, and the slot itself is returned, as
    // `openAppOf` needs it.
    if (getIsClickNode(slot, touch.location) || getIsClickNode(slot->getChildByName("wan"), touch.location))
      return slot;
  }
  for (const std::string_view button : {"close", "tuichu", "more_apps"}) {
    if (getIsClickNode(part(button), touch.location)) return part(button);
  }
  return nullptr;
}

void TuiChuView::onTouchEnded(const Touch& /*touch*/) {
  const Node* held = getClickNode();
  if (held == part("close")) {
    close(Side::Right);
  } else if (held == part("tuichu")) {
    SDKManager::getInstance()->onExit();
  } else if (held == part("more_apps")) {
    AppView::open();
  } else if (held) {
    openAppOf(*held, {&apps()});
  }
}

}  // namespace sb
