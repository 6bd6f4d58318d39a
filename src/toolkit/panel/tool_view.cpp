/*
 * Sorts the touches on a panel of tools into taps, drags and presses of the OK button, and slides
 * the panel in and out. `onTouchBegan` stores what was hit as the click node, which the later
 * touch handlers, the hooks of subclasses and the jump and shake animations read. Once a lift has
 * become a drag the click node is cleared, so that the release is not taken for a tap as well.
 * `onEnter` records how each tool stands, and `initTool` goes back to those records, so tools
 * added later are not restored.
 */
#include "toolkit/panel/tool_view.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "shell/ads/reward_video_manager.h"
#include "shell/effects/effect_manager.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

// Distances in design points.
constexpr float kLiftToDrag = 60;
constexpr float kEntryDepth = 1000;
constexpr float kExitDepth = 400;
constexpr float kJumpHeight = 50;
/// How far, in window points, a finger may stray and still tap.
constexpr int kTapSlack = 50;

constexpr float kSlideSeconds = 0.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kOkFadeSeconds = 0.5f;

// Shadows and nodes with the other two names let a touch through to a tool beneath them.
bool takesTouches(const Node& node) {
  return node.getName() != "noclick" && node.getName() != kShadowName && node.getName() != "gai";
}

// The two axes are judged apart and fractions are cut off, so a stray of 50.9 points still makes a
// tap.
bool isTap(const Touch& touch) {
  const Vec2 way = touch.location - touch.start;
  return std::abs(static_cast<int>(way.x)) <= kTapSlack && std::abs(static_cast<int>(way.y)) <= kTapSlack;
}

// A shadow belongs to the tool beside it that has the same tag. The tool must have a parent.
std::vector<Node*> shadowsOf(const Node& tool) {
  std::vector<Node*> shadows;
  for (const Ref<Node>& sibling : tool.getParent()->getChildren()) {
    if (sibling->getName() == kShadowName && sibling->getTag() == tool.getTag()) shadows.push_back(sibling);
  }
  return shadows;
}

// Lands at the position the tool has when the action is made, so that is where repeated hops come
// down as well.
Action hop(const Node& tool) {
  return jumpTo(kJumpSeconds, tool.getPosition(), kJumpHeight);
}

}  // namespace

void ToolView::onEnter() {
  DropView::onEnter();
  // A panel that enters again takes fresh records in place of the old ones.
  toolPositions_.clear();
  for (Node* tool : getTools()) {
    toolPositions_.push_back({tool, tool->getPosition(), tool->getRotation(), tool->getScale(), tool->getOpacity()});
    RewardVideoManager::getInstance()->addNodeLock(tool);
  }
}

bool ToolView::isClickNodeNamed(std::string_view name) const {
  return getClickNode() && getClickNode()->getName() == name;
}

std::vector<Node*> ToolView::getTools() const {
  std::vector<Node*> tools;
  if (const Node* groups = getPart("tool")) {
    for (const Ref<Node>& group : groups->getChildren()) {
      for (const Ref<Node>& tool : group->getChildren()) tools.push_back(tool);
    }
  }
  return tools;
}

Node* ToolView::findToolAt(Vec2 point) {
  const Node* groups = getPart("tool");
  if (!groups) return nullptr;
  for (const Ref<Node>& group : groups->getChildren()) {
    // Where two tools of one group overlap, the later child gets the touch; the groups themselves
    // are tried from first to last.
    for (const Ref<Node>& tool : group->getChildren() | std::views::reverse) {
      if (takesTouches(*tool) && getIsClickNode(tool, point)) return tool;
    }
  }
  return nullptr;
}

bool ToolView::onTouchBegan(const Touch& touch) {
  // Forgets the tool of the former touch, so that a press on the OK button, which sets no click
  // node, does not end as a tap on that tool.
  setClickNode(nullptr);
  if (Node* eraser = getPart("qingchu"); getIsClickNode(eraser, touch.location)) {
    setClickNode(eraser);
    return true;
  }
  if (Node* ok = getPart("btn_ok"); getIsClickNode(ok, touch.location) && ok->getOpacity() == kReadyOpacity) {
    pressOk(*ok);
    return true;
  }
  setClickNode(findToolAt(touch.location));
  return getClickNode() != nullptr;
}

void ToolView::pressOk(Node& button) {
  sounds().playEffect("duigou.mp3");
  // Takes the button out of the ready state that `onTouchBegan` asks for, so a second press during
  // the fade does not send "tool_ok" again.
  button.setOpacity(kBusyOpacity);
  tellParent("tool_ok");
  button.stopAllActions();
  button.run(fadeOut(kOkFadeSeconds));
  addExitAction();
}

void ToolView::onTouchMoved(const Touch& touch) {
  if (isToolInHand()) return onToolDropMoved(touch);
  if (!getClickNode() || isClickNodeNamed("bg")) return;
  // The lift is measured in window points, so it grows with the screen: at a scale of 1.5 the
  // finger must rise 90 points.
  const bool lifted = touch.location.y - touch.start.y >= kLiftToDrag * ScreenManager::getScreenSmallScale();
  // The hook comes last because it may start a drag. While it refuses, the click node stays and
  // each further move above the threshold asks again.
  if (lifted && !RewardVideoManager::getInstance()->getNodeIsLock(getClickNode()) && onToolDropBegan(touch)) {
    setClickNode(nullptr);
  }
}

void ToolView::onTouchEnded(const Touch& touch) {
  if (isDragging()) return onToolDropEnded(touch);
  // The panel may have been sent away while the finger rested on it.
  if (!getClickNode() || isClickNodeNamed("bg") || !isTap(touch) || !isTouchEnabled()) return;
  sounds().playClickTool();
  // A tap on a locked tool goes to its lock and does not reach `onToolClick`.
  if (auto* locks = RewardVideoManager::getInstance(); locks->getNodeIsLock(getClickNode())) {
    locks->onClickNodeLock(getClickNode());
  } else {
    onToolClick(touch);
  }
}

void ToolView::addComeAction(TOOL_COME_ROTAION direction) {
  clearEvent(true);
  setVisible(true);
  // Also drops an exit still under way, whose last step would hide the panel after it had come
  // back.
  stopAllActions();
  if (direction == TOOL_COME_ROTAION::InFromBelow) setY(-kEntryDepth * ScreenManager::getScreenFullScaleY());
  run(sequence(moveTo(kSlideSeconds, {0, 0}).eased(backOut()), call([this] { clearEvent(false); })));
}

void ToolView::addExitAction(TOOL_COME_ROTAION direction) {
  clearEvent(true);
  stopAllActions();
  // With another direction the panel stays where it is and is merely closed to touches.
  if (direction != TOOL_COME_ROTAION::OutDownward) return;
  // An entrance may have been cut short, so the exit starts from the resting place.
  setPosition({0, 0});
  run(sequence(moveTo(kSlideSeconds, {0, -kExitDepth * ScreenManager::getScreenFullScaleY()}).eased(backIn()), hide()));
}

void ToolView::initTool() {
  for (const TOOLPOSITION& record : toolPositions_) {
    Node* tool = record.tool;
    // The record does not keep its tool alive, so the tool may have gone since `onEnter`.
    if (!tool) continue;
    tool->stopAllActions();
    tool->setVisible(true);
    tool->setPosition(record.position);
    tool->setRotation(record.rotation);
    tool->setScale(record.scale);
    tool->setOpacity(record.opacity);
    tool->setColor(kWhite);
  }
  // Has to follow the loop, which has just made every recorded tool visible, the open boxes
  // included.
  onDecodeHeZiState();
}

void ToolView::onDecodeHeZiState() {
  constexpr std::string_view kOpenEnding = "kai";
  constexpr std::string_view kClosedEnding = "guan";
  for (Node* tool : getTools()) {
    const std::string& name = tool->getName();
    // The ending needs something before it: "box_kai" is an open box and gets hidden, while a tool
    // named just "kai" is left alone.
    if (name.size() <= kOpenEnding.size()) continue;
    if (name.ends_with(kOpenEnding)) tool->setVisible(false);
    if (name.ends_with(kClosedEnding)) tool->setVisible(true);
    if (Node* shadow = getYingZi(tool)) shadow->setVisible(tool->isVisible());
  }
}

void ToolView::onToolClickJump() {
  Node* tool = getClickNode();
  if (!tool) return;
  tool->run(hop(*tool));
  for (Node* shadow : shadowsOf(*tool)) {
    shadow->setVisible(false);
    // The shadow returns after the same time as the hop takes, when the tool is down again.
    shadow->run(sequence(delay(kJumpSeconds), show()));
  }
}

void ToolView::onToolClickShake() {
  if (Node* tool = getClickNode()) tool->run(EffectManager::rocking());
}

void ToolView::onForeverJumpTool(std::string_view name, bool reset) {
  // Runs even if no tool has the name, so such a call still ends the former hopping.
  if (reset) initTool();
  const std::vector<Node*> tools = getTools();
  const auto tool = std::ranges::find(tools, name, &Node::getName);
  if (tool == tools.end()) return;
  (*tool)->stopAllActions();
  (*tool)->run(repeatForever(hop(**tool)));
  // Shadows are children of the groups too, so `initTool` gives them back their recorded opacity.
  for (Node* shadow : shadowsOf(**tool)) shadow->setOpacity(0);
}

}  // namespace sb
