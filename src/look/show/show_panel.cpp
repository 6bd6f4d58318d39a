/*
 * Slides two columns of buttons in and turns a tap into a new background or a new particle effect.
 * The buttons start hidden, showUI brings them in, and taps count only while canClick_ is set. A
 * locked button goes to the reward video manager; any other is squashed and, if it is not the
 * chosen one already, passed to choose. Both columns share one selectedTag_, so a choice on one
 * side also sends back the button that stood out on the other, though its background or effect
 * stays.
 */
#include "look/show/show_panel.h"

#include "engine/particle/particle_system.h"
#include "look/show/show_view.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/effects/effect_manager.h"
#include "shell/layers/main_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

// Also the border between the two kinds of tag and the length of the effect table, so the three
// must change together.
constexpr int kRows = 4;

// From the window's edge towards its middle.
constexpr float kMarginInWidths = 0.75f;
constexpr float kOutOfSight = -250;
constexpr float kChosen = 20;

constexpr float kSecondsBetweenRows = 0.2f;
constexpr float kSlideSeconds = 0.5f;
// Sooner than the last row arrives: row 4 sets off at 0.8 seconds and needs until 1.3, so a button
// can be tapped on its way in.
constexpr float kSecondsUntilTaps = 1.0f;
constexpr float kNudgeSeconds = 0.2f;
constexpr float kDriftSeconds = 2.0f;

struct Effect {
  const char* file;
  // Applies to the second emitter alone; the first is started at 1.
  float secondScale;
};

constexpr Effect kEffects[kRows] = {
    {"huanzhuang/particle_hz1.plist", 1},  // hearts
    {"huanzhuang/particle_hz2.plist", 2},  // petals
    {"huanzhuang/particle_hz3.plist", 2},  // soap bubbles
    {"wancheng/particle_guog4.plist", 1},  // stars
};

bool choosesBackground(const Node& button) {
  return button.getTag() <= kRows;
}

/// From 1, at the top.
int rowOf(const Node& button) {
  // Tags 2 and 6 both give row 2.
  return choosesBackground(button) ? button.getTag() : button.getTag() - kRows;
}

/// Where the button stands when it is that much nearer the middle than its column.
Vec2 placeOf(const Node& button, float inwards = 0) {
  const bool onRight = choosesBackground(button);
  // The edge is converted into the parent's space, because the button's position is measured there
  // and the panel is scaled.
  const float edge = button.getParent()->toLocal({onRight ? windowSize().width : 0, 0}).x;
  // For a button 200 wide the margin is 150 at rest, 170 when chosen and -100 when out of sight,
  // which lies beyond the edge.
  const float margin = kMarginInWidths * button.getContentSize().width + inwards;
  return {onRight ? edge - margin : edge + margin, button.getY()};
}

/// On the main layer, and so in the photo.
Node* replaceEmitter(std::string_view name, const char* file, Vec2 place, float scale) {
  // The emitter of the last choice goes first, so effects replace each other instead of piling up.
  MainLayer::getInstance()->removeChildByName(name);
  ParticleSystem* emitter = MainLayer::getInstance()->addChild(make<ParticleSystem>(file));
  emitter->setName(name);
  emitter->setPosition(place);
  emitter->setScale(scale * ScreenManager::getScreenSmallScale());
  emitter->setDuration(-1);
  return emitter;
}

Action driftBetween(Vec2 first, Vec2 second) {
  // Both targets are absolute, so the starting place is left on the first leg and is not part of
  // the loop.
  return repeatForever(moveTo(kDriftSeconds, first), moveTo(kDriftSeconds, second));
}

void startEffect(const Effect& effect) {
  const Vec2 bottom = windowSize().at({0.5f, 0});
  const Vec2 top = windowSize().at({0.5f, 1});
  const Vec2 left = windowSize().at({0, 0.5f});
  const Vec2 right = windowSize().at({1, 0.5f});
  // Sets off from the top, then goes to and fro between the bottom and the right edge.
  replaceEmitter("par1", effect.file, top, 1)->run(driftBetween(bottom, right));
  // Its two drifts add up, so it swings through the window in ever wider gusts.
  Node* second = replaceEmitter("par2", effect.file, bottom, effect.secondScale);
  second->run(driftBetween(top, left));
  second->run(driftBetween(top, bottom));
}

}  // namespace

void MUVGAMEZhanShiToolView::onRun() {
  loadUI("l_csb/zhanshi_ui.csb", ALIGNTYPE::Bottom, SCALETYPE::Contain);
  for (const Ref<Node>& button : buttons()->getChildren()) {
    // The lock table knows a plain node by name and tag, so the name must be set before the lock
    // is asked for.
    button->setName("ZhanShiUI");
    button->setVisible(false);
    RewardVideoManager::getInstance()->addNodeLock(button);
  }
}

void MUVGAMEZhanShiToolView::showUI() {
  for (const Ref<Node>& button : buttons()->getChildren()) {
    // Row 1 waits 0.2 seconds and row 4 waits 0.8.
    const float wait = kSecondsBetweenRows * static_cast<float>(rowOf(*button));
    button->setVisible(true);
    button->setPosition(placeOf(*button, kOutOfSight));
    button->run(sequence(delay(wait), moveTo(kSlideSeconds, placeOf(*button))));
    // One side is enough: its partner in the same row moves at the same moment, and the sound
    // should be heard once.
    if (choosesBackground(*button)) button->run(after(wait, [] { sounds().playAddTool(); }));
  }
  acceptTapsAfter(kSecondsUntilTaps);
}

bool MUVGAMEZhanShiToolView::onTouchBegan(const Touch& touch) {
  // While taps are off, the touch is not claimed and is left to others.
  Node* button = canClick_ ? childAt(buttons(), touch.location) : nullptr;
  if (!button) return false;
  // A locked button only asks for its video; the present choice stays as it is.
  if (RewardVideoManager* locks = RewardVideoManager::getInstance(); locks->getNodeIsLock(button)) {
    locks->onClickNodeLock(button);
    return true;
  }
  EffectManager::playToFlatToInit(button);
  sounds().playClickTool();
  if (button->getTag() != selectedTag_) choose(*button);
  return true;
}

void MUVGAMEZhanShiToolView::choose(Node& button) {
  // To a place, not by a step: the squash stops a button that was tapped while it was still sliding in.
  if (Node* last = buttons()->getChildByTag(selectedTag_)) last->run(moveTo(kNudgeSeconds, placeOf(*last)));
  button.run(moveTo(kNudgeSeconds, placeOf(button, kChosen)));
  selectedTag_ = button.getTag();
  acceptTapsAfter(kNudgeSeconds);

  for (const Ref<Node>& each : buttons()->getChildren()) {
    // This strips the lock badges as well, so the next line puts them back on the buttons that are
    // still locked.
    each->removeAllChildren();
    RewardVideoManager::getInstance()->addNodeLock(each);
  }
  sounds().playEffect("xiaochenggong.mp3");
  if (choosesBackground(button)) {
    parentView<MUVGAMEZhanShiView>()->changeSceneWithTag(selectedTag_);
  } else {
    // Rows count from 1 and the table from 0: tag 6 is row 2 and takes entry 1.
    startEffect(kEffects[rowOf(button) - 1]);
  }
}

void MUVGAMEZhanShiToolView::acceptTapsAfter(float seconds) {
  canClick_ = false;
  run(after(seconds, [this] { canClick_ = true; }));
}

}  // namespace sb
