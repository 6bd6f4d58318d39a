/*
 * Lets a dragged flame light candles and rocket fuses. Taking the tool hangs the flame on the
 * dragged picture and puts hints on what is unlit; moving it tests the flame's position against
 * both kinds and, once nothing is left, ends the drag and reports to the level. Progress is kept
 * in the scene's nodes: a visible wick means an unlit candle, and a rocket at kReadyOpacity still
 * waits for fire. Work therefore carries over from one drag to the next.
 */
#include "levels/courtship/evening/lighter.h"

#include <algorithm>

#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

constexpr std::string_view kWickName = "lazhu_chufa";
constexpr std::string_view kFlameName = "hh_par";

constexpr float kTilt = -45;
/// In fractions of the lighter's picture.
constexpr Vec2 kNozzle{0.3317f, 0.5236f};
constexpr float kFlameScale = 0.5f;
constexpr float kFuseScale = 0.3f;
constexpr float kHintScale = 0.3f;
constexpr float kWickReach = 120;
constexpr float kFuseReach = 80;
constexpr float kBetweenSounds = 0.3f;

}  // namespace

void Lighter::take(const Touch& touch) {
  bar().onDropBegin(touch, {.picture = "l_1/sy/l_dhq.png", .rotation = kTilt});
  Node* flame = ParManager::addNodeParticle(Beach::kFlameFile, bar().getDropingView(), kNozzle.x, kNozzle.y);
  flame->setName(kFlameName);
  flame->setScale(kFlameScale);
  // It burns upward, however the lighter is held.
  flame->setRotation(-kTilt);

  // Hints go by name and tag, and all wicks have the same name.
  for (const Node* candle : beach().childrenOf(kCandleRows)) {
    if (Node* wick = find(candle, kWickName)) wick->setTag(candle->getTag());
  }
  for (const Node* unlit : findUnlit()) ParManager::addEffTiShi(unlit, kHintScale);
  beach().fadeCouple(0);
}

void Lighter::move(const Touch& /*touch*/) {
  // The flame is what lights, so its own world position is tested and not the finger's.
  const Vec2 flame = find(bar().getDropingView(), kFlameName)->getWorldPosition();
  lightCandles(flame);
  lightRockets(flame);
  if (!isAllLit()) return;
  beach().zoomTo(1);
  beach().fadeCouple(kOpaque);
  bar().consumeDrop();
  bar().tellParent("dianhuo_add");
}

void Lighter::release() {
  beach().fadeCouple(kOpaque);
  for (const Node* unlit : findUnlit()) ParManager::removeEffTiShi(unlit);
}

std::vector<Node*> Lighter::findUnlit() const {
  std::vector<Node*> unlit;
  for (const Node* candle : beach().childrenOf(kCandleRows)) {
    if (Node* wick = find(candle, kWickName); wick && wick->isVisible()) unlit.push_back(wick);
  }
  for (Node* rocket : beach().childrenOf(kRocketRows)) {
    if (rocket->getOpacity() == kReadyOpacity) unlit.push_back(rocket);
  }
  return unlit;
}

// findUnlit passes over a candle that has no wick, so an empty list alone would not show that the
// work is done.
bool Lighter::isAllLit() const {
  const auto hasWick = [](const Node* candle) { return find(candle, kWickName) != nullptr; };
  return findUnlit().empty() && std::ranges::all_of(beach().childrenOf(kCandleRows), hasWick);
}

void Lighter::lightCandles(Vec2 flame) {
  for (const Node* candle : beach().childrenOf(kCandleRows)) {
    Node* wick = find(candle, kWickName);
    if (!BaseView::getIsClickNodeCircle(wick, flame, kWickReach)) continue;
    sounds().playTimeEffect("Velmora/dianhuo.mp3", kBetweenSounds);
    ParManager::removeEffTiShi(wick);
    // Hiding the wick is what marks the candle as lit: findUnlit leaves it out from now on.
    wick->setVisible(false);
    if (Node* unlit = find(candle, "normal")) unlit->setVisible(false);
    if (Node* lit = find(candle, "fired")) lit->setVisible(true);
  }
}

void Lighter::lightRockets(Vec2 flame) {
  for (Node* rocket : beach().childrenOf(kRocketRows)) {
    // The opacity is checked first, so that a flame resting on a burning rocket does not add a
    // second fuse.
    if (rocket->getOpacity() != kReadyOpacity || !BaseView::getIsClickNodeCircle(rocket, flame, kFuseReach)) continue;
    ParManager::removeEffTiShi(rocket);
    rocket->setOpacity(kBusyOpacity);
    Node* fuse = ParManager::addNodeParticle(Beach::kFlameFile, rocket);
    fuse->setName(Beach::kFuseName);
    fuse->setScale(kFuseScale);
  }
}

}  // namespace sb
