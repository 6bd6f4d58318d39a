/*
 * Turns calls from the phone, named by class and method, into effects on the game.
 * deliverNativeCallback looks the pair up in one table and runs its effect before returning, and
 * the effects pass the news on to the managers, the play-through state or the running scene.
 */
#include "shell/bridge/native_callbacks.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/hooks.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

constexpr float kPauseAfterSplash = 0.3f;

void ignore(std::string_view) {}

void videoReady(std::string_view) {
  RewardVideoManager::getInstance()->setRewardVideoSuccess(true);
}

// Both endings of a video come through here. It undoes the stopBgSoundAD of
// SDKManager::showRewardVideo before the manager learns whether a reward is due.
void endVideo(bool rewarded) {
  sounds().playBgSoundAD();
  RewardVideoManager::getInstance()->onRewardVideoClose(rewarded);
}

void videoWatched(std::string_view) {
  endVideo(true);
}

void videoCutShort(std::string_view) {
  endVideo(false);
}

void secondNetworkReady(std::string_view) {
  playThrough().setIsATInterstitialSuccess(true);
}

void bannerLoaded(std::string_view) {
  SDKManager::getInstance()->onBannerSuccess();
}

void bannerClosed(std::string_view) {
  SDKManager::getInstance()->onBannerClose();
}

void appsListed(std::string_view packages) {
  playThrough().setAppList(DataManager::getStringVector(packages, ","));
  // The list is stored before the hook runs, so the hook can already read it. The hook may be
  // unset.
  if (hooks().requestAppLists) hooks().requestAppLists();
}

void splashClosed(std::string_view) {
  // A late or repeated report must not take the player off a later screen.
  if (ScreenManager::getInstance()->currentScene != CURRENTSCENE::Logo) return;
  // The pause is an action of the running scene, so this returns at once and Home follows 0.3 s
  // later.
  runningScene()->run(
      after(kPauseAfterSplash, [] { ScreenManager::getInstance()->changeScene(CURRENTSCENE::Home, true); }));
}

// The lookup needs both names, since onInterstitialSuccess stands under two classes. A failed
// video counts as one cut short, without a reward. Rows with ignore still matter: they make
// deliverNativeCallback return true for a call that needs no effect.
constexpr NativeCallback kCallbacks[] = {
    {"ADRewardVideoManager", "onRewardVideoSuccess", videoReady},
    {"ADRewardVideoManager", "onRewardVideoCloseComplete", videoWatched},
    {"ADRewardVideoManager", "onRewardVideoClose", videoCutShort},
    {"ADRewardVideoManager", "onRewardVideoFailed", videoCutShort},
    {"ADRewardVideoManager", "removeReward", ignore},
    {"ADInterstialManager", "onInterstitialSuccess", ignore},
    {"ADInterstialManager", "onInterstitialCloseComplete", ignore},
    {"ADATInterstialManager", "onInterstitialSuccess", secondNetworkReady},
    {"ADATInterstialManager", "onInterstitialCloseComplete", ignore},
    {"ADBannerManager", "onBannerSuccess", bannerLoaded},
    {"ADBannerManager", "onBannerClose", bannerClosed},
    {"APPListManager", "setAppList", appsListed},
    {"ADSplashActivity", "onSplashClose", splashClosed},
};

}  // namespace

std::span<const NativeCallback> nativeCallbacks() {
  return kCallbacks;
}

bool deliverNativeCallback(std::string_view className, std::string_view method, std::string_view text) {
  const auto callback = std::ranges::find_if(
      kCallbacks, [&](const NativeCallback& each) { return each.className == className && each.method == method; });
  if (callback == std::ranges::end(kCallbacks)) return false;
  callback->effect(text);
  return true;
}

}  // namespace sb
