/*
 * Undoes addHideBannerUI: takes the popup down, then asks for the banner.
 */
#include "shell/layers/ui_layer.h"

#include "shell/bridge/sdk_manager.h"

namespace sb {

void UiLayer::removeHideBannerUI(Node* popup) {
  popup->removeFromParent();
  SDKManager::getInstance()->showBanner();
}

}  // namespace sb
