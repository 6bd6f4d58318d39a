/*
 * Loads the privacy button, hooks its node up through addAction, and passes a press on to the SDK
 * manager.
 */
#include "shell/ads/privacy_button.h"

#include "shell/bridge/sdk_manager.h"

namespace sb {

void YinSiZhengCeShuPingView::onRun() {
  loadUI("yinsizhengce/yinsizhengce_shuping.csb", ALIGNTYPE::Bottom, SCALETYPE::FitWidth, kPanelDesignSize);
  addAction(find(getUINode(), "yinsizhengce"));
}

void YinSiZhengCeShuPingView::onPressed() {
  SDKManager::getInstance()->onYinSiZhengCe();
}

}  // namespace sb
