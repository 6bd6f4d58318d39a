/*
 * Leads a stroke through numbered points and back to the first. onStart pops the points in and
 * then has add_tishi hint at the next one; each onMoved tests only that point, and reach marks it
 * and shows the line leading to it. currentIndex_ and isClosing_ together decide which point is
 * next. Breaking off a stroke takes one point back, and onClear returns the progress to the start.
 */
#include "toolkit/gesture/dot_to_dot.h"

#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr float kPointDiameter = 80;
constexpr float kClosingDiameter = 60;
/// From one point's popping in to the next one's.
constexpr float kPopInterval = 0.5f;
constexpr float kHopHeight = 15;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLineFadeSeconds = 2.5f;

Node* memberOf(const Node* group, int tag) {
  return group ? group->getChildByTag(tag) : nullptr;
}

void popInByTag(const Node* group) {
  if (!group) return;
  for (const Ref<Node>& member : group->getChildren()) {
    member->setVisible(true);
    member->setScale(0);
    // Tag 1 starts at once and tag 3 after one second. Until its turn a member is visible but has
    // scale 0.
    member->run(sequence(delay(static_cast<float>(member->getTag() - 1) * kPopInterval),
                         call([](Node& node) { hopIn(&node, kHopHeight); })));
  }
}

void fadeAll(const Node* group, float seconds) {
  if (!group) return;
  for (const Ref<Node>& member : group->getChildren()) {
    member->setVisible(true);
    fadeOutAndHide(member, seconds);
  }
}

}  // namespace

void DrawPointToPointWithThing::set_init_params(Node* points, Node* marks, Node* things, std::string_view message,
                                                Node* extra) {
  pointRoot_ = points;
  markRoot_ = marks;
  thingRoot_ = things;
  extraRoot_ = extra;
  if (!message.empty()) shuoMing_ = message;
  for (Node* group : {points, marks, things, extra}) hideChildren(group);
}

int DrawPointToPointWithThing::countPoints() const {
  return pointRoot_ ? static_cast<int>(pointRoot_->getChildren().size()) : 0;
}

void DrawPointToPointWithThing::onStart() {
  if (std::exchange(isStart_, true)) return;
  isOver_ = false;
  popInByTag(extraRoot_);
  popInByTag(pointRoot_);
  // Waits until all points have had their turn: with 6 points the hint comes after 3 seconds.
  run(after(static_cast<float>(countPoints()) * kPopInterval, [this] { add_tishi(); }));
}

void DrawPointToPointWithThing::add_tishi() {
  // The figure can be closed before the delayed call from onStart arrives, and then needs no hint.
  if (isOver_) return;
  // Needed for the first point when the figure is closing and for a point given back, since reach
  // has hidden both.
  if (Node* point = memberOf(pointRoot_, getNextTag())) point->setVisible(true);
  if (Node* mark = memberOf(markRoot_, getNextTag())) {
    mark->stopAllActions();
    mark->setVisible(false);
    EffectManager::playShanShuo(mark);
  }
}

bool DrawPointToPointWithThing::onMoved(Vec2 point) {
  const int tag = getNextTag();
  if (!getIsClickNodeCircle(memberOf(pointRoot_, tag), point, isClosing_ ? kClosingDiameter : kPointDiameter)) {
    return false;
  }
  reach(tag);
  if (isClosing_) {
    isOver_ = true;
    tellParent(shuoMing_);
    return true;
  }
  isMoved_ = true;
  // With 4 points, reaching the fourth makes the index 4 and starts the closing. getNextTag then
  // answers 1, and only touching the first point again finishes the figure.
  isClosing_ = ++currentIndex_ == countPoints();
  add_tishi();
  return false;
}

void DrawPointToPointWithThing::reach(int tag) {
  Node* point = memberOf(pointRoot_, tag);
  ParManager::addChuXianParticle(point);
  point->setVisible(false);
  if (Node* mark = memberOf(markRoot_, tag)) {
    stopBlinking(mark);
    mark->setVisible(true);
  }
  if (Node* line = memberOf(thingRoot_, currentIndex_); line && !line->isVisible()) {
    fadeInFromNothing(line, kFadeSeconds);
  }
}

void DrawPointToPointWithThing::onEnded() {
  // isMoved_ means that this stroke has reached at least one point, so the index cannot fall below
  // 0. A stroke that reached nothing takes nothing back.
  if (!std::exchange(isMoved_, false) || isOver_) return;
  isClosing_ = false;
  --currentIndex_;
  add_tishi();
}

void DrawPointToPointWithThing::onClear() {
  // Also cancels a hint from onStart that is still waiting.
  stopAllActions();
  isMoved_ = isStart_ = isClosing_ = false;
  currentIndex_ = 0;
  fadeAll(markRoot_, kFadeSeconds);
  hideChildren(pointRoot_);
  hideChildren(extraRoot_);
}

void DrawPointToPointWithThing::onClearAll() {
  fadeAll(markRoot_, kFadeSeconds);
  hideChildren(pointRoot_);
  fadeAll(thingRoot_, kLineFadeSeconds);
  fadeAll(extraRoot_, kFadeSeconds);
}

}  // namespace sb
