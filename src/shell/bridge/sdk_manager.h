#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/singleton.h"

namespace sb {

/// Asks the phone's side for everything that only it can do, and keeps the rules of the ads: which screens have a
/// banner, and which changes of screen bring a full-screen ad.
class SDKManager : public Singleton<SDKManager> {
 public:
  // The banner. It shows while it is both wanted and loaded, and the screen is then lifted by its height.

  /// Adds the hidden strip that lies behind the banner to the running scene; once, at launch.
  void addBannerBackdrop();
  /// Does nothing before the levels, or once the player has closed the banner on this screen.
  void showBanner();
  void hideBanner();
  /// The phone has loaded a banner.
  void onBannerSuccess();
  /// The player has closed the banner.
  void onBannerClose();
  /// In points; 0 when the phone does not say.
  int getBannerHeight();
  bool getBannerVisible() const { return bannerVisible_; }
  void setBannerVisible(bool wanted) { bannerVisible_ = wanted; }
  bool getBannerSuccess() const { return bannerSuccess_; }
  void setBannerSuccess(bool loaded) { bannerSuccess_ = loaded; }

  // Other ads

  bool isRewardVideoLoader();
  void showRewardVideo();
  /// The full-screen ad, if any, of the screen that is being entered.
  void showChaYeAds();
  /// The second network's full-screen ad if it has one, else a plain one.
  void showATInterstial();
  void showSplash();

  // Pages of the phone's side

  /// The button bar's rating page.
  void showCommon();
  /// The store's rating page.
  void onCommon();
  /// The privacy policy, and the one for children.
  void onYinSiZhengCe();
  void onYinSiZhengCeErTong();
  /// The play-time notice.
  void ShowZfcmJiSuan();
  /// Downloads a promoted app if both it and this game are recommended, else opens its link.
  void onApp(std::string_view link, std::string_view package, bool recommend);

  // The photo

  /// The full path of the file to write it to; nothing when the phone does not say.
  std::optional<std::string> getSDPictures();
  /// That file is written and may go to the gallery.
  void savePrintScreen();

  // Language and life cycle

  /// Makes the device's language current, if it is one of the game's.
  void getLanguage();
  /// Tells the phone which language to use for its own texts.
  void ChangeLanguage();
  /// The home screen has been reached for the first time.
  void onAllInit();
  void onExit();

 private:
  void changeBanner();
  void dropBanner();

  bool bannerVisible_ = false;
  bool bannerSuccess_ = false;
};

}  // namespace sb
