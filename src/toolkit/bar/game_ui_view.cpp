/*
 * Runs the cycle of a tool bar: it slides in, its tools pop to their recorded homes, a touch on
 * the current tool starts a drag and sends the bar away, and a release or a finished step brings
 * it back. A finished step also plays the reward and then moves currentTool_ on. Two tagged waits
 * on the view keep the order: each slide in cancels the plain one, while the reward runs on.
 * init_all_vec has to come first, since the homes and offsets are set there.
 */
#include "toolkit/bar/game_ui_view.h"

#include <algorithm>

#include "shell/effects/effect_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/bar/reward.h"

namespace sb {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kPopSeconds = 0.1f;
/// From `ShowUI` until the bar takes touches.
constexpr float kReadySeconds = 1;
/// From letting a tool go until the bar comes back.
constexpr float kReturnSeconds = 0.3f;

/// The wait for a plain return of the bar, which must not outlast a later show.
constexpr int kReturnTag = 1;
constexpr int kRewardTag = 2;

bool isShadow(const Node& node) {
  return node.getName() == kShadowName;
}

}  // namespace

void GameUIView::init_all_vec(Vec2 showPos, Vec2 hideOffset, Vec2 toolOffset) {
  showPos_ = showPos;
  hideOffset_ = hideOffset;
  toolOffset_ = toolOffset;
  Node* bar = getBar();
  if (!bar) return;
  bar->setPosition(showPos + hideOffset);
  // The homes are read before tuckTools moves the children, as popping and tucking both start from
  // them.
  for (const Ref<Node>& child : bar->getChildren()) homes_.push_back({child, child->getPosition()});
  tuckTools();
}

Node* GameUIView::getBar() const {
  return find(getUINode(), "bg");
}

Node* GameUIView::findCurrentTool() const {
  const auto home = std::ranges::find_if(homes_, [this](const Home& each) {
    return each.node && each.node->getTag() == currentTool_ && !isShadow(*each.node);
  });
  return home == homes_.end() ? nullptr : home->node.get();
}

void GameUIView::HideUI() {
  isAway_ = true;
  toolUsed_ = false;
  touchEnded_ = false;
  Node* bar = getBar();
  if (!bar) return;
  bar->stopAllActions();
  // Tucking waits for the end of the slide, and is dropped if slideIn stops the bar's actions on
  // the way.
  bar->run(sequence(moveTo(kSlideSeconds, showPos_ + hideOffset_), call([this] { tuckTools(); })));
}

void GameUIView::ShowUI() {
  slideIn();
  // A running reward turns touches on itself, after advancing the tool; a second wait could let
  // the old tool be taken again.
  if (!isRunningAction(kRewardTag)) run(after(kReadySeconds, [this] { clearEvent(false); }), kReturnTag);
}

void GameUIView::ShowUIEnd() {
  slideIn();
  const auto reward = [this] { rewardTool(*this, findCurrentTool()); };
  const auto advance = [this] {
    ++currentTool_;
    clearEvent(false);
  };
  run(sequence(after(getRewardDelay(), reward), after(kRewardSeconds, advance)), kRewardTag);
}

// Shadows count as well: with 8 children the sparkle starts after 0.3 + 9 * 0.1 = 1.2 seconds.
float GameUIView::getRewardDelay() const {
  return kSlideSeconds + static_cast<float>(homes_.size() + 1) * kPopSeconds;
}

void GameUIView::slideIn() {
  isAway_ = false;
  // The pending return and the pending unlocking share this tag, so neither can cut into the new
  // slide.
  stopAction(kReturnTag);
  clearEvent(true);
  setVisible(true);
  Node* bar = getBar();
  if (!bar) return;
  bar->stopAllActions();
  bar->run(sequence(moveTo(kSlideSeconds, showPos_), call([this] { popTools(); })));
}

void GameUIView::popTools() {
  for (const auto& [node, position] : homes_) {
    if (!node) continue;
    const auto click = [silent = isShadow(*node)] {
      if (!silent) sounds().playClickToolDouDou();
    };
    // Tag 1 leaves at once and tag 3 after 0.2 seconds; a shadow has its tool's tag and so moves
    // along with it.
    const float wait = static_cast<float>(std::max(node->getTag() - 1, 0)) * kPopSeconds;
    node->stopAllActions();
    node->run(sequence(after(wait, click), moveTo(kPopSeconds, position)));
  }
}

void GameUIView::tuckTools() {
  for (const auto& [node, position] : homes_) {
    if (!node) continue;
    node->stopAllActions();
    node->setPosition(position + toolOffset_);
  }
}

void GameUIView::suspendTool() {
  toolUsed_ = true;
  if (Sprite* copy = getDropingView()) copy->setVisible(false);
}

void GameUIView::resumeTool() {
  toolUsed_ = false;
  if (isDragging()) {
    getDropingView()->setVisible(true);
  } else {
    // A finger lifted during the animation started no return, because toolUsed_ was set, so the
    // bar is called back here.
    ShowUI();
  }
}

void GameUIView::finishTool() {
  consumeDrop();
  ShowUIEnd();
}

bool GameUIView::onTouchBegan(const Touch& touch) {
  // A tool that hits at once is back in the bar before that is out of sight; taking it again would play its step twice.
  if (isAway_) return false;
  for (const Home& home : homes_) {
    Node* tool = home.node;
    // The hit test goes first because it rejects a null node, which isShadow would dereference.
    if (!getIsClickNode(tool, touch.location) || isShadow(*tool)) continue;
    if (tool->getTag() != currentTool_) {
      EffectManager::shakeNode(tool);
      continue;
    }
    setDropNode(tool);
    // HideUI clears toolUsed_ and touchEnded_, so it runs before the hook, which may set the
    // former anew.
    HideUI();
    onToolTaken(touch);
    return true;
  }
  return false;
}

void GameUIView::onTouchMoved(const Touch& touch) {
  if (isToolInHand()) onToolMoved(touch);
}

void GameUIView::onTouchEnded(const Touch& /*touch*/) {
  touchEnded_ = true;
  if (!isDragging()) return;
  // Started before the hook, so that a hook calling finishTool has this wait cancelled in slideIn.
  if (!toolUsed_) run(after(kReturnSeconds, [this] { ShowUI(); }), kReturnTag);
  onToolReleased();
}

}  // namespace sb
