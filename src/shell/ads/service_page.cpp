/*
 * Opens the customer-service page from a button and flips one stored switch on it. The button and
 * the page's close control remember the pressed node when a touch begins and act when it ends,
 * while the switch flips as soon as it is touched. The stored setting is the one source of the
 * switch's state, and showSwitch derives the visible button from it.
 */
#include "shell/ads/service_page.h"

#include "engine/storage/settings.h"
#include "shell/effects/effect_manager.h"
#include "shell/layers/ui_layer.h"
#include "shell/state/local_manager.h"

namespace sb {

void KeFuBtnView::onRun() {
  loadUI("kefu/kefu_shu_btn.csb", ALIGNTYPE::TopLeft, SCALETYPE::Contain, kPanelDesignSize);
  find(getUINode(), "kefu")->setScale(1);
}

bool KeFuBtnView::onTouchBegan(const Touch& touch) {
  setClickNode(namedNodeAt(getUINode(), {"kefu"}, touch.location));
  return getClickNode() != nullptr;
}

void KeFuBtnView::onTouchEnded(const Touch& /*touch*/) {
  if (!getClickNode()) return;
  EffectManager::playToFlatToInit(getClickNode());
  UiLayer::getInstance()->addSUINode(create<KeFuView>());
}

void KeFuView::onRun() {
  addGrayLayer();
  loadUI("kefu/kefu_shu.csb", ALIGNTYPE::Center, SCALETYPE::Contain, kPanelDesignSize);
  showSwitch();
}

// The visible button offers the opposite of the stored value: with the setting off, btn_agree
// shows, and touching it turns the setting on.
void KeFuView::showSwitch() {
  const bool on = Settings::getInstance().getBool(kServiceSwitchKey);
  find(this, "btn_agree")->setVisible(!on);
  find(this, "btn_disagree")->setVisible(on);
}

bool KeFuView::onTouchBegan(const Touch& touch) {
  setClickNode(namedNodeAt(this, {"close"}, touch.location));
  if (getClickNode()) return true;
  if (const Node* button = namedNodeAt(this, {"btn_agree", "btn_disagree"}, touch.location)) {
    Settings::getInstance().setBool(kServiceSwitchKey, button->getName() == "btn_agree");
    showSwitch();
  }
  // A miss also returns true, but leaves the click node null, so the end of that touch does not
  // close the page.
  return true;
}

void KeFuView::onTouchEnded(const Touch& /*touch*/) {
  if (getClickNode()) UiLayer::getInstance()->removeSUINode(this);
}

}  // namespace sb
