/*
 * Puts the privacy terms before the player and acts on the answer. The panel has four buttons, and
 * a touch anywhere is claimed, so nothing behind it can be used meanwhile. Agreeing stores the
 * consent and moves on to the logo; the other three are passed to the SDK manager.
 */
#include "shell/ads/consent_dialog.h"

#include "engine/storage/settings.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/layers/button_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/local_manager.h"

namespace sb {

void YinSiView::onRun() {
  sounds().playEffect("yinsizhengce_res/tanchukuang.mp3");
  loadUI("yinsizhengce_res/yinsi_view_shu.csb", ALIGNTYPE::Center, SCALETYPE::FitWidth, kPanelDesignSize);
  panel_ = find(this, "di");
  panel_->setWorldPosition(windowCenter());
  ButtonLayer::getInstance()->setVisible(false);
  find(this, "quanxian_root")->setVisible(false);
}

bool YinSiView::onTouchBegan(const Touch& touch) {
  const Node* button =
      namedNodeAt(panel_, {"agree", "disagree", "yinsi_lianjie", "yinsi_ertong_lianjie"}, touch.location);
  // A miss is swallowed and the dialog stays.
  if (!button) return true;
  sounds().playClickToolDouDou();
  if (button->getName() == "agree") {
    agree();
  } else if (button->getName() == "disagree") {
    SDKManager::getInstance()->onExit();
  } else if (button->getName() == "yinsi_lianjie") {
    SDKManager::getInstance()->onYinSiZhengCe();
  } else {
    // Only the second link is left here, since the search returns one of the four names or null.
    SDKManager::getInstance()->onYinSiZhengCeErTong();
  }
  return true;
}

void YinSiView::agree() {
  // Stored before the screen changes, so the answer is already recorded when the logo comes up.
  Settings::getInstance().setBool(kConsentKey, true);
  sounds().playEffect("yinsizhengce_res/tanjinkuang.mp3");
  panel_->setVisible(false);
  run(call([] { ScreenManager::getInstance()->changeScene(CURRENTSCENE::Logo, false); }));
}

}  // namespace sb
