/*
 * Builds the two pictures that go with reward videos: the badge on a locked item, and a spinner on
 * a grey layer that turns until it is removed.
 */
#include "shell/ads/reward_video_views.h"

#include "engine/scene/sprite.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/language/language_manager.h"
#include "shell/router/screen_manager.h"

namespace sb {

void RewardVideoLockView::addLockPng() {
  addChild(make<Sprite>(LanguageManager::getInstance()->isChinese() ? "lock_adZ.png" : "lock_ad.png"));
  // The manager takes the badge off by this name.
  setName(kLockBadgeName);
}

void RewardVideoLoadingView::onRun() {
  constexpr float kSecondsPerTurn = 2;
  addGrayLayer();
  Sprite* spinner = addChild(make<Sprite>("rewardvideo/video_loading.png"));
  spinner->setPosition(windowCenter());
  spinner->setScale(ScreenManager::getScreenBigScale(kPanelDesignSize));
  // The jump back to 0 cannot be seen, as 360 looks the same. Without it the next turn to 360
  // would have no way to go.
  spinner->run(repeatForever(rotateTo(kSecondsPerTurn, 360), rotateTo(0, 0)));
}

}  // namespace sb
