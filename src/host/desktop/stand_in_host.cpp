/*
 * Answers the game's requests to the phone with cards on an overlay, and reports back through
 * actions run on that overlay, so a report comes after the request has returned. Requests arrive
 * by name through `call` and `ask`. The last language request decides the language of later texts,
 * and the photo path chosen in `ask` is the one that the saving notice shows.
 */
#include "host/desktop/stand_in_host.h"

#include <fmt/chrono.h>

#include <limits>
#include <map>
#include <utility>

#include "engine/action/actions.h"
#include "engine/director.h"
#include "shell/bridge/native_callbacks.h"

namespace sb {
namespace {

constexpr char kVideoClass[] = "ADRewardVideoManager";
// The logo has been up for half a second when the game asks for the splash.
constexpr float kSplashSeconds = 0.5f;

}  // namespace

StandInHost::StandInHost(Options options, std::function<void()> quit)
    : options_(std::move(options)), quit_(std::move(quit)) {
  // Reads `options_`, since the parameter has been moved from. The service is a member, so it runs
  // as long as the host, and `setup` passes on its address like one from the command line.
  if (options_.service.empty()) options_.service = service_.emplace(findResources()).address();
}

Runtime::Setup StandInHost::setup() const {
  return {.resources = findResources(),
          .data = options_.data,
          .window = options_.size,
          .inset = options_.inset,
          .service = options_.service,
          .seed = options_.seed};
}

// Needs a running scene, because `reportSoon` hangs its actions on the overlay there.
void StandInHost::onLaunched() {
  reportSoon(kVideoClass, "onRewardVideoSuccess");
  reportSoon("APPListManager", "setAppList");
}

void StandInHost::call(std::string_view method) {
  if (method.starts_with("ChangeLanguage_")) {
    // "ChangeLanguage_cn" turns Chinese on; any other ending goes back to English.
    chinese_ = method.ends_with("_cn");
  } else if (method == "showSplash") {
    overlay().run(after(kSplashSeconds, [] { deliverNativeCallback("ADSplashActivity", "onSplashClose"); }));
  } else if (method == "showBanner") {
    showBanner();
  } else if (method == "hideBanner") {
    // Looks at the weak pointer itself, because `overlay()` would make an overlay only to hide
    // nothing on it.
    if (overlay_) overlay_->hideBanner();
  } else if (method == "showRewardVideo") {
    playVideo();
  } else if (method == "savePrintScreen") {
    // `photo_` is set when the game asks for "getSDPictures", so that request has to come before
    // this one.
    overlay().showNotice(fmt::format("{}\n{}", pick({"Your photo is saved as", "照片已保存为"}), photo_.string()));
  } else if (method == "onExit") {
    quit_();
  } else {
    showPage(method);
  }
}

void StandInHost::call(std::string_view method, std::string_view argument) {
  const Words words = method == "onDownApp" ? Words{"A phone would now get this app:", "手机会在这时下载这个应用："}
                                            : Words{"A phone would now open this page:", "手机会在这时打开这个页面："};
  // The argument comes from the web service, at any length.
  constexpr size_t kMostBytesShown = 120;
  // An argument of 50 bytes is shown whole; of one with 500, the last 380 are dropped.
  overlay().showNotice(fmt::format("{}\n{}", pick(words), argument.substr(0, kMostBytesShown)));
}

std::optional<std::string> StandInHost::ask(std::string_view method) {
  if (method == "getBannerHeight") return std::to_string(options_.banner);
  if (method == "getLanguage") return std::to_string(options_.deviceLanguage);
  // Not a plain query: it also remembers the new path for the notice on saving.
  if (method == "getSDPictures") return chooseNewPhoto();
  return std::nullopt;
}

Overlay& StandInHost::overlay() {
  // The scene owns the overlay and this class holds it weakly. Once a scene has gone with its
  // overlay, the next use makes a new one in the scene that runs then.
  if (!overlay_) {
    overlay_ = Director::getInstance()->getRunningScene()->addChild(make<Overlay>(), std::numeric_limits<int>::max());
  }
  return *overlay_;
}

void StandInHost::reportSoon(std::string className, std::string method) {
  // `sb::` is needed, as a bare `call` would find this class's own methods. The names are captured
  // by value because the action runs after this function has returned.
  overlay().run(sb::call([className, method] { deliverNativeCallback(className, method); }));
}

void StandInHost::showBanner() {
  // A height of 0 means no banner, so no success is reported either.
  if (options_.banner == 0) return;
  overlay().showBanner(options_.banner, pick({"Banner", "横幅"}));
  reportSoon("ADBannerManager", "onBannerSuccess");
}

void StandInHost::playVideo() {
  overlay().playVideo(pick({"A present is on its way!", "礼物马上就到！"}), [] {
    // The order matters: first the finished video is reported, then that another is ready, as
    // `onLaunched` did for the first one.
    deliverNativeCallback(kVideoClass, "onRewardVideoCloseComplete");
    deliverNativeCallback(kVideoClass, "onRewardVideoSuccess");
  });
}

void StandInHost::showPage(std::string_view method) {
  constexpr Words kRating{"Thank you! A phone would now open the store's rating page.",
                          "谢谢你！手机会在这时打开商店的评分页面。"};
  static const std::map<std::string_view, Words> kPages = {
      {"showCommon", kRating},
      {"onCommon", kRating},
      {"onYinSiZhengCe",
       {"Privacy: your settings and photos stay on this computer.", "隐私政策：你的设置和照片只保存在这台电脑上。"}},
      {"onYinSiZhengCeErTong",
       {"Children's privacy: the game asks for no name, age or address, and shows no ads on this computer.",
        "儿童隐私：游戏不会询问姓名、年龄或住址，在这台电脑上也没有广告。"}},
      {"ShowZfcmJiSuan",
       {"Play for a little while, then rest your eyes and stretch!", "玩一会儿，就让眼睛休息一下，伸个懒腰吧！"}},
  };
  // Requests that have no page here end silently.
  if (const auto page = kPages.find(method); page != kPages.end()) overlay().showNotice(pick(page->second));
}

std::string StandInHost::chooseNewPhoto() {
  const std::string stem = fmt::format("something-blue-{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
  const std::filesystem::path folder = std::filesystem::absolute(options_.pictures);
  photo_ = folder / (stem + ".png");
  std::error_code unreadable;
  // Photos within one second share a stem, so the second becomes "stem-2.png" and the third
  // "stem-3.png", provided the earlier files exist by then. With the error code, `exists` answers
  // false on a failure instead of throwing, which ends the loop.
  for (int copy = 2; std::filesystem::exists(photo_, unreadable); ++copy) {
    photo_ = folder / fmt::format("{}-{}.png", stem, copy);
  }
  return photo_;
}

}  // namespace sb
