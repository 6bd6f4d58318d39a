/*
 * Pauses the current screen and lays a panel of apps over it, whose slots a Suggestions child
 * fills. Its callbacks lead one shared spinner from slot to slot: showName puts it on the slot
 * that waits for an icon, and showIcon hides it again. A touch is matched to a slot or button when
 * it begins and acted on when it ends.
 */
#include "appwall/you_may_like.h"

#include "appwall/app_manager.h"
#include "appwall/app_view.h"
#include "appwall/slots.h"
#include "appwall/suggestions.h"
#include "shell/layers/main_layer.h"

namespace sb {
namespace {

constexpr int kInDrawingOrder = 0;
constexpr float kIconPollSeconds = 0.01f;

AppFeed& apps() {
  return AppManager::getInstance()->huobaoApps;
}

}  // namespace

CaiNiXiHuanView::CaiNiXiHuanView() : SlidingPanel("cai_view", Depth::YouMayLike, kInDrawingOrder) {}

void CaiNiXiHuanView::onRun() {
  // Remembered so that onClosed resumes this same screen, whichever is current by then. Without a
  // screen, both steps are skipped.
  pausedScreen_ = MainLayer::getInstance()->getUINode();
  if (pausedScreen_) game_pause(pausedScreen_);

  addGrayLayer();
  loadUI("apps/app_zhanshi_shu.csb", ALIGNTYPE::Center, SCALETYPE::Contain, kPanelDesignSize);
  setTitle("apps_like");
  // Must exist before Suggestions is made, whose constructor may already call showName and
  // showIcon. It belongs to the content and not to a slot, so it can be seen over the first slot
  // while the slots are still hidden.
  spinner_ = addSpinner(*getUINode());
  spinner_->setOpacity(kFaintSpinnerOpacity);
  showSpinnerOn(*spinner_, *part("kuang_root")->getChildren().front());
  addChild(make<Suggestions>(Suggestions::Plan{
      .slots = part("kuang_root"),
      .feeds = {&apps()},
      .iconPollSeconds = kIconPollSeconds,
      .onDrawn = [this](Node& slot, const APP_TYPE& app) { showName(slot, app); },
      .onIcon = [this](Node& slot, const APP_TYPE& app) { showIcon(slot, app); },
  }));
}

void CaiNiXiHuanView::showName(Node& slot, const APP_TYPE& app) {
  slot.setVisible(true);
  nameSlot(slot, slot.getChildByName("name"), app, kShortCaption);
  showSpinnerOn(*spinner_, slot);
}

void CaiNiXiHuanView::showIcon(Node& slot, const APP_TYPE& app) {
  spinner_->setVisible(false);
  addIconBehind(*slot.getChildByName("kuang"), app);
}

Node* CaiNiXiHuanView::grab(const Touch& touch) {
  if (Node* slot = childAt(part("kuang_root"), touch.location)) return slot;
  for (const std::string_view button : {"btn_more", "btn_close"}) {
    if (getIsClickNode(part(button), touch.location)) return part(button);
  }
  return nullptr;
}

void CaiNiXiHuanView::onTouchEnded(const Touch& /*touch*/) {
  // Held nodes are compared by identity. What is neither button nor null must be a slot, as grab
  // returns nothing else.
  const Node* held = getClickNode();
  if (held == part("btn_close")) {
    close(Side::Right);
  } else if (held == part("btn_more")) {
    AppView::open();
  } else if (held) {
    openAppOf(*held, {&apps()});
  }
}

void CaiNiXiHuanView::onClosed() {
  if (pausedScreen_) game_resume(pausedScreen_);
}

}  // namespace sb
