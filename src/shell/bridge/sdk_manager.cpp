/*
 * Forwards the game's requests to the phone's side by method name and decides when ads may show.
 * The banner's state is two flags, wanted and loaded, which can be set in either order;
 * changeBanner shows the backdrop and lifts the main layer once both hold, and dropBanner undoes
 * it all. The backdrop must have been added to the running scene before a banner is shown, hidden
 * or closed.
 */
#include "shell/bridge/sdk_manager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/sprite.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/bridge/host.h"
#include "shell/hooks.h"
#include "shell/language/language_manager.h"
#include "shell/layers/button_layer.h"
#include "shell/layers/main_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

constexpr std::string_view kBannerStripName = "banner_bg";
constexpr std::string_view kBannerLabelName = "__ads";
constexpr float kBannerStripPictureSide = 10;

Host& host() {
  return Host::getInstance();
}

/// The whole number that the phone's answer starts with; 0 when it has none, or gives no answer.
int askNumber(std::string_view method) {
  using Limits = std::numeric_limits<int>;
  // Parsing stops at the first character that is no digit, so "90px" gives 90. The clamp matters
  // where long is wider than int.
  const long number = std::strtol(host().ask(method).value_or("").c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(number, Limits::min(), Limits::max()));
}

Sprite* addBackdropPiece(std::string_view picture, std::string_view name) {
  Sprite* piece = runningScene()->addChild(make<Sprite>(picture));
  piece->setName(name);
  piece->setVisible(false);
  piece->setX(windowCenter().x);
  return piece;
}

void setBackdropVisible(bool visible) {
  for (const std::string_view name : {kBannerStripName, kBannerLabelName}) {
    // The result is used unchecked, so both pieces must be children of the scene that is running
    // now.
    runningScene()->getChildByName(name)->setVisible(visible);
  }
}

void showGatedInterstitial() {
  if (ButtonLayer::getInstance()->getCanBeShowFull()) host().call("showInterstitial");
}

}  // namespace

void SDKManager::addBannerBackdrop() {
  Sprite* strip = addBackdropPiece("hei.png", kBannerStripName);
  strip->setAnchor({0.5f, 0});
  // The picture's side is the divisor: a window 750 wide and a banner 100 high give a scale of 75
  // by 10. With its anchor at the bottom middle, the strip grows upward.
  strip->setScale(Vec2(windowSize().width, getBannerHeight()) / kBannerStripPictureSide);

  Sprite* label = addBackdropPiece("ads.png", kBannerLabelName);
  label->setAnchor({0.5f, 1});
  // Anchored at its top, the label hangs down from the upper edge of the strip.
  label->setY(static_cast<float>(getBannerHeight()));
}

void SDKManager::showBanner() {
  // The comparison rests on the order of CURRENTSCENE: Map and the scenes before it get no banner.
  if (playThrough().getBannerClose() || ScreenManager::getInstance()->currentScene <= CURRENTSCENE::Map) return;
  // Must be set before changeBanner, which reads it. If no banner is loaded yet, onBannerSuccess
  // makes the change later.
  bannerVisible_ = true;
  changeBanner();
  host().call("showBanner");
}

void SDKManager::hideBanner() {
  dropBanner();
  host().call("hideBanner");
}

void SDKManager::onBannerSuccess() {
  // The exchange yields the old flag, so repeated reports do not lay out the screen again until
  // dropBanner has cleared it.
  if (!std::exchange(bannerSuccess_, true)) changeBanner();
}

void SDKManager::onBannerClose() {
  dropBanner();
  // While this flag stands, showBanner returns early.
  playThrough().setBannerClose(true);
}

int SDKManager::getBannerHeight() {
  return askNumber("getBannerHeight");
}

void SDKManager::changeBanner() {
  if (!bannerVisible_ || !bannerSuccess_) return;
  setBackdropVisible(true);
  MainLayer::getInstance()->setY(static_cast<float>(getBannerHeight()));
}

// Clears both flags, so the layer is not lifted again until the banner is both wanted and reported
// loaded anew.
void SDKManager::dropBanner() {
  setBackdropVisible(false);
  MainLayer::getInstance()->setY(0);
  bannerVisible_ = false;
  bannerSuccess_ = false;
}

bool SDKManager::isRewardVideoLoader() {
  return RewardVideoManager::getInstance()->getRewardVideoSuccess();
}

void SDKManager::showRewardVideo() {
  sounds().stopBgSoundAD();
  // The ready flag is lowered before the phone is called, so a new report that arrives during the
  // call is not overwritten.
  RewardVideoManager::getInstance()->setRewardVideoSuccess(false);
  host().call("showRewardVideo");
}

// The choice goes by currentScene, which must therefore already name the screen being entered.
void SDKManager::showChaYeAds() {
  switch (ScreenManager::getInstance()->currentScene) {
    case CURRENTSCENE::Courtship:
    case CURRENTSCENE::Suit:
    case CURRENTSCENE::DressUp:
    case CURRENTSCENE::Bouquet:
    case CURRENTSCENE::Wedding:
      return showGatedInterstitial();
    case CURRENTSCENE::Gown:
    case CURRENTSCENE::Dessert:
      return showATInterstial();
    default:
      return;
  }
}

void SDKManager::showATInterstial() {
  if (!playThrough().getIsATInterstitialSuccess()) return showGatedInterstitial();
  // One report from the second network pays for one showing; without a report the plain ad is
  // tried, which also needs the button layer's consent.
  playThrough().setIsATInterstitialSuccess(false);
  host().call("showATInterstitial");
}

void SDKManager::showSplash() {
  host().call("showSplash");
}

void SDKManager::showCommon() {
  host().call("showCommon");
}

void SDKManager::onCommon() {
  host().call("onCommon");
}

void SDKManager::onYinSiZhengCe() {
  host().call("onYinSiZhengCe");
}

void SDKManager::onYinSiZhengCeErTong() {
  host().call("onYinSiZhengCeErTong");
}

void SDKManager::ShowZfcmJiSuan() {
  host().call("ShowZfcmJiSuan");
}

void SDKManager::onApp(std::string_view link, std::string_view package, bool recommend) {
  // An unset hook counts as recommended, so the promoted app's own flag then decides.
  const bool selfRecommended = !hooks().isSelfRecommended || hooks().isSelfRecommended();
  logLine("promoted app: recommended {}, this game recommended {}", recommend, selfRecommended);
  if (recommend && selfRecommended) {
    host().call("onDownApp", package);
  } else {
    host().call("onApp", link);
  }
}

std::optional<std::string> SDKManager::getSDPictures() {
  return host().ask("getSDPictures");
}

void SDKManager::savePrintScreen() {
  host().call("savePrintScreen");
}

void SDKManager::getLanguage() {
  const LANGUAGE_TYPE language{askNumber("getLanguage")};
  // The number is cast unchecked above, so this test keeps out values that are no language. A
  // missing answer arrives here as 0 and is tested like the rest.
  if (isLanguage(language)) LanguageManager::getInstance()->setCurrentLanguage(language);
}

void SDKManager::ChangeLanguage() {
  host().call(LanguageManager::getInstance()->isChinese() ? "ChangeLanguage_cn" : "ChangeLanguage_en");
}

void SDKManager::onAllInit() {
  host().call("onAllInit");
}

void SDKManager::onExit() {
  host().call("onExit");
}

}  // namespace sb
