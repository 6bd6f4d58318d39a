#include "player/ordeal.h"

#include <fmt/core.h>

#include <algorithm>

#include "shell/layers/button_layer.h"

namespace sb {
namespace {

constexpr int kMostTurns = 60;
constexpr int kMostEventsInATurn = 80;
/// The lengths of the player's turns. The short ones end inside a gesture; the long ones get a step done.
constexpr int kLongestTurnFrames[] = {30, 120, 300, 900};
constexpr double kFoldSeconds = 0.5;
constexpr double kPopupSeconds = 1.5;

}  // namespace

void Ordeal::run(int scene) {
  // The consent dialog comes only once.
  if (scene != kConsentScreen) {
    enter(scene);
    takeTurns(monkey_.below(kMostTurns / 2));
    if (!hasLeft()) letPlayerHaveATurn();
  }
  enter(scene);
  takeTurns(kMostTurns / 2 + monkey_.below(kMostTurns / 2));
  if (hasLeft()) return;
  tryBackKey();
  tryButtonBar();
  if (!finished_ && !hasLeft()) player_.play();
  if (!hasLeft()) expectNoStrayLoops();
}

void Ordeal::enter(int scene) {
  scene_ = scene;
  finished_ = false;
  if (scene != kConsentScreen) game_.requestScene(scene);
  letMonkeyHaveATurn();
}

void Ordeal::takeTurns(int turns) {
  for (; turns > 0 && !finished_ && !hasLeft(); --turns) {
    letPlayerHaveATurn();
    letMonkeyHaveATurn();
  }
}

void Ordeal::letPlayerHaveATurn() {
  const int longest = kLongestTurnFrames[monkey_.below(std::size(kLongestTurnFrames))];
  const bool done = game_.limitTo(1 + monkey_.below(longest), [this] { player_.play(); });
  finished_ = finished_ || done;
}

void Ordeal::letMonkeyHaveATurn() {
  monkey_.run(1 + monkey_.below(kMostEventsInATurn), Monkey::Exits::Shunned);
  finished_ = finished_ || (sight::isLevelComplete() && !sight::isCurtainUp());
}

bool Ordeal::hasLeft() const {
  if (player_.currentScreen() == scene_) return false;
  if (Script::find(scene_)->end == Script::End::ScreenLeft) return true;
  throw Stuck(fmt::format("scene {} was left though no exit was pressed", scene_));
}

void Ordeal::expectNoStrayLoops() const {
  const std::vector<std::string_view>& kept = Script::find(scene_)->finalLoops;
  for (const std::string& loop : game_.audio().loopingEffects()) {
    if (std::ranges::find(kept, loop) == kept.end()) throw Stuck(fmt::format("{} still sounds at the end", loop));
  }
}

// An insert holds the back key until its last line has been closed, so it is read first.
void Ordeal::tryBackKey() {
  if (scene_ == kConsentScreen) return;
  player_.clearTheWay();
  game_.back();
  if (!sight::findType("TuiChuView")) throw Stuck("the back key does not answer");
  player_.closeDialogs();
}

// The photo popup takes every touch while it is open, the bar's too, so a child closes it first.
void Ordeal::closePhotoPopup() {
  const Weak<Node> popup = sight::findType("PrintScreenView");
  if (!popup) return;
  player_.wait(kPopupSeconds);
  player_.tap(sight::find(popup.get(), "close"));
  player_.waitUntil("the photo popup to leave", [&] { return !popup; });
}

void Ordeal::tryButtonBar() {
  player_.clearTheWay();
  closePhotoPopup();
  if (!ButtonLayer::getInstance()->isVisible() || hasLeft()) return;
  for (const char* button : {"mainbtn_set_on.png", "mainbtn_set_off.png"}) {
    player_.wait(kFoldSeconds);
    if (!sight::findPicture(button)) throw Stuck(fmt::format("the button bar does not answer: no {}", button));
    player_.tap(sight::findPicture(button));
  }
}

}  // namespace sb
