/*
 * Covers the window with the logo, takes touches meanwhile, and dissolves when the router calls
 * onClear.
 */
#include "shell/router/loading_view.h"

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "shell/router/screen_manager.h"

namespace sb {
namespace {

// Must stay under the 0.6 s after which the router removes the old screen, or its going would
// show.
constexpr float kFadeInSeconds = 0.5f;
constexpr float kDissolveSeconds = 1.5f;
constexpr int kTilesPerSide = 8;

}  // namespace

LoadingView::LoadingView() {
  setName(kCurtainName);
  setTouchListener({.began = [](const Touch&) { return true; }});
  // The backdrop is stretched and lies below; the icon keeps its proportions.
  fadeInPicture(kLogoBackdrop, ScreenManager::getScreenStretch(kPanelDesignSize));
  fadeInPicture(kLogoIcon, Vec2(ScreenManager::getScreenSmallScale(kLogoIconDesignSize)));
}

void LoadingView::onClear() {
  dissolve(kDissolveSeconds, kTilesPerSide, kTilesPerSide);
  run(sequence(delay(kDissolveSeconds), removeSelf()));
}

void LoadingView::fadeInPicture(std::string_view picture, Vec2 scale) {
  Sprite* sprite = addChild(make<Sprite>(picture));
  sprite->setPosition(windowCenter());
  sprite->setScale(scale);
  sprite->setOpacity(0);
  sprite->run(fadeIn(kFadeInSeconds));
}

}  // namespace sb
