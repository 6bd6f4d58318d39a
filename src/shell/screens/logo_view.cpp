/*
 * Centres a backdrop that covers the window and an icon that fits inside it, then asks for the
 * splash after half a second.
 */
#include "shell/screens/logo_view.h"

#include "engine/scene/sprite.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/router/loading_view.h"
#include "shell/router/screen_manager.h"

namespace sb {

void LogoView::onRun() {
  constexpr float kPauseBeforeSplash = 0.5f;
  addPicture(kLogoBackdrop, ScreenManager::getScreenBigScale(kPanelDesignSize));
  // Added after the backdrop, which would otherwise be drawn over it.
  addPicture(kLogoIcon, ScreenManager::getScreenSmallScale(kLogoIconDesignSize));
  run(after(kPauseBeforeSplash, [] { SDKManager::getInstance()->showSplash(); }));
}

void LogoView::addPicture(std::string_view picture, float scale) {
  Sprite* sprite = addChild(make<Sprite>(picture));
  sprite->setScale(scale);
  sprite->setPosition(windowCenter());
}

}  // namespace sb
