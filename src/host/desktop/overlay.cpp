/*
 * Builds the cards, covers and texts that stand over the game and lets engine actions time and
 * remove them. A card comes from a scene file whose first text is replaced by the given words; a
 * cover is a stretched picture that claims the touches on it. Notice and banner are direct
 * children under fixed names, by which a later call finds and replaces them.
 */
#include "host/desktop/overlay.h"

#include <algorithm>
#include <limits>

#include "engine/action/actions.h"
#include "engine/director.h"
#include "engine/loader/scene_file.h"
#include "engine/widget/progress_bar.h"
#include "engine/widget/text.h"
#include "shell/router/screen_manager.h"

namespace sb {
namespace {

constexpr char kNotice[] = "desktop_notice";
constexpr char kVideo[] = "desktop_video";
constexpr char kBanner[] = "desktop_banner";

constexpr float kNoticeSeconds = 4;
constexpr float kFadeSeconds = 0.2f;
constexpr float kVideoSeconds = 2;
constexpr int kBeforeTheGame = std::numeric_limits<int>::min();
constexpr Color kPlum{107, 58, 91};

template <class T>
T* findBelow(Node& root) {
  // The walk goes on after a match, so the first hit in back-to-front order is kept and later ones
  // are ignored. Null when nothing below has the type.
  T* found = nullptr;
  root.forEachBackToFront([&](Node& node) { found = found ? found : dynamic_cast<T*>(&node); });
  return found;
}

Ref<Node> loadCard(const std::string& file, std::string_view words, Vec2 position) {
  Ref<Node> card = loadScene(file);
  // An empty node keeps the callers working when the scene file doesn't load: a video still runs
  // its time and calls `onEnd`.
  if (!card) return make<Node>();
  card->setScale(ScreenManager::getScreenSmallScale(kPanelDesignSize));
  card->setPosition(position);
  if (Text* text = findBelow<Text>(*card)) text->setString(words);
  return card;
}

// A picture stretched from the window's corner, which keeps the touches on it from the game.
Ref<Sprite> makeCover(std::string_view name, std::string_view picture, Size size) {
  auto cover = make<Sprite>(picture);
  cover->setName(name);
  cover->setAnchor({0, 0});
  cover->setContentSize(size);
  // `size` is captured by value because the listener outlives this call. Touches outside it are
  // refused, so a banner blocks only its own strip.
  cover->setTouchListener({.began = [size](const Touch& touch) { return Rect::of(size).contains(touch.location); },
                           .priority = kBeforeTheGame});
  return cover;
}

}  // namespace

void Overlay::showNotice(std::string_view words) {
  removeChildByName(kNotice);
  const Rect safe = Director::getInstance()->getSafeArea();
  Node* notice = addChild(loadCard("desktop/notice.csb", words, {safe.center().x, safe.top}));
  notice->setName(kNotice);
  notice->setOpacity(0);
  // On screen for 0.2 + 4 + 0.2 = 4.4 seconds. The opacity set to 0 above lets the first fade
  // start from nothing.
  notice->run(sequence(fadeIn(kFadeSeconds), delay(kNoticeSeconds), fadeOut(kFadeSeconds), removeSelf()));
}

void Overlay::playVideo(std::string_view words, std::function<void()> onEnd) {
  const Size window = windowSize();
  Node* video = addChild(makeCover(kVideo, "desktop/shade.png", window));
  video->addChild(loadCard("desktop/video.csb", words, window.center()));
  // Progress runs from 0 to 1 and the bar counts in percent, so 0.5 shows as 50.
  const auto fill = [](Node& node, float progress) {
    if (auto* bar = findBelow<ProgressBar>(node)) bar->setPercent(100 * progress);
  };
  // `onEnd` runs before the removal, while the cover is still up.
  video->run(sequence(tween(kVideoSeconds, fill), call(std::move(onEnd)), removeSelf()));
}

void Overlay::showBanner(int height, std::string_view words) {
  hideBanner();
  const Size size{windowSize().width, static_cast<float>(height)};
  Node* banner = addChild(makeCover(kBanner, "desktop/banner.png", size), -1);
  const TextStyle style{.fontSize = 30, .color = kPlum, .align = TextAlign::Center, .valign = TextVAlign::Center};
  banner->addChild(make<Text>(words, style, size))->setPosition(size.center());
}

void Overlay::hideBanner() {
  removeChildByName(kBanner);
}

}  // namespace sb
