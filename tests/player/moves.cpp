/*
 * Builds the moves of a level from a hand's gestures. grabIcon, liftTool and takeBarTool leave the
 * finger down, and carryTo, rub and joinDots go on from there and leave the release to the caller.
 * Gestures run frames in which nodes may go and the copy may be used up, so both are looked up
 * again between steps. Waits and searches that lead nowhere end in Stuck.
 */
#include "player/moves.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "shell/layers/effect_layer.h"
#include "shell/router/screen_manager.h"
#include "toolkit/bar/game_ui_view.h"
#include "toolkit/gesture/swipe_prompt.h"
#include "toolkit/list/item_list_view.h"
#include "toolkit/panel/move_tool_view.h"

namespace sb {
namespace {

// Long enough for a new copy to reach its size, and for a page or a belt to come to rest.
constexpr double kSettleSeconds = 0.55;
constexpr int kMostTries = 40;

// Grows with the copy's scale, so it has to be measured after the copy has settled.
Vec2 offsetOf(const Node& copy, Vec2 tip) {
  return copy.getContentSize().at(tip) * copy.getScale();
}

// Having no copy counts as settled too, so callers must ask copyInHand() again afterwards.
void letCopySettle(Hand& hand) {
  hand.waitUntil("the copy to swing in", [] { return !copyInHand() || !copyInHand()->isRunningActions(); });
}

// At rest means less than one unit from (0, 0): a view at (0.6, 0.6) passes, one at (1, 0) does
// not. Null is not at rest.
bool isAtRest(const Node* view) {
  return view && length(view->getPosition()) < 1;
}

// Sorted by rising tag, which is the order in which strokes visit them. The references are weak
// because joinDots runs frames between one child and the next. A null group gives an empty list.
std::vector<Weak<Node>> shownChildrenByTag(const Node* group) {
  std::vector<Weak<Node>> shown;
  if (!group) return shown;
  for (const Ref<Node>& child : group->getChildren()) {
    if (child->isShown()) shown.emplace_back(child);
  }
  std::ranges::sort(shown, {}, [](const Node* child) { return child->getTag(); });
  return shown;
}

ListIconView* requireIcon(int number) {
  auto* list = sight::findOf<ItemListView>();
  ListIconView* icon = list ? list->findIcon(number) : nullptr;
  if (!icon) throw Stuck(fmt::format("no list shows an icon {}", number));
  return icon;
}

// The pointer from before the unlocking is not used again: the icon is looked up afresh and
// scrolled back if it has moved.
ListIconView* bringUnlocked(Player& player, int number) {
  player.unlock(bringIconIntoView(player, number));
  return bringIconIntoView(player, number);
}

}  // namespace

// A copy that exists but is not ready yet counts as none.
Node* copyInHand() {
  Node* copy = EffectLayer::getInstance()->getChildByName(kDragCopyName);
  return sight::isReady(copy) ? copy : nullptr;
}

// Brings the tip, not the copy's position, to the point: with a tip (30, -20) away from that
// position, the finger goes to (170, 520) to reach (200, 500). If the copy is used up on the way,
// this ends without an error.
void carryTo(Hand& hand, Vec2 point, Vec2 tip) {
  letCopySettle(hand);
  // Twice, as a tool may turn over on the way.
  for (int leg = 0; leg < 2 && copyInHand(); ++leg) hand.moveTo(point - offsetOf(*copyInHand(), tip));
}

void carryTo(Hand& hand, const Node* target, Vec2 tip) {
  if (!target) throw Stuck("there is no target to carry the tool to");
  // The target's place is read once, before any frame passes, so the target may vanish meanwhile,
  // but one that moves is not followed.
  carryTo(hand, target->getWorldPosition(), tip);
}

void rub(Hand& hand, const Node* target, Vec2 tip, float spacing, const std::function<bool()>& isDone) {
  // The way here may have finished the step: that uses the copy up, and may take the target away.
  if (!copyInHand()) return;
  if (!target) throw Stuck("there is nothing to rub");
  // Read before letCopySettle, whose frames may take the target away.
  const Rect box = target->getWorldBox();
  letCopySettle(hand);
  if (!copyInHand()) return;
  const Vec2 offset = offsetOf(*copyInHand(), tip);
  // The area is shifted by the offset so that the tip, and not the finger, sweeps the box.
  hand.sweep({box.left - offset.x, box.bottom - offset.y, box.right - offset.x, box.top - offset.y}, spacing,
             [&] { return !copyInHand() || (isDone && isDone()); });
}

int openListKind() {
  const auto* list = sight::findOf<ItemListView>();
  // 0 stands both for no list and for one that is still sliding, so waiting for another value
  // covers both.
  return isAtRest(list) ? list->getCurrentKind() : 0;
}

std::vector<int> usableIcons() {
  std::vector<int> numbers;
  for (const ListIconView* icon : sight::findAllOf<ListIconView>()) {
    if (icon->getIconNum() != ListIconView::kUsedUp) numbers.push_back(icon->getIconNum());
  }
  return numbers;
}

ListIconView* bringIconIntoView(Hand& hand, int number) {
  constexpr float kMargin = 45;
  constexpr float kScroll = 150;
  hand.waitUntil("the list to slide in", [] { return openListKind() != 0; });
  for (int tries = 0; tries < kMostTries; ++tries) {
    // Looked up on each try, because the drag and the wait below run frames.
    ListIconView* icon = requireIcon(number);
    const Node& area = *icon->getParent();
    const float height = area.getContentSize().height;
    // In an area 600 high, y must lie between 45 and 555, both excluded.
    if (icon->getY() > kMargin && icon->getY() < height - kMargin) return icon;
    const Vec2 middle = sight::pointOf(area);
    // The list follows the finger: an icon at y = -20 is too low and needs a drag upwards, one at
    // 640 a drag downwards.
    hand.drag(middle, middle + Vec2{0, icon->getY() < height / 2 ? kScroll : -kScroll});
    // A belt that cannot be scrolled brings the icon by itself.
    hand.wait(kSettleSeconds);
  }
  throw Stuck(fmt::format("icon {} does not come into view", number));
}

void pickIcon(Player& player, int number) {
  player.tap(bringUnlocked(player, number));
}

int pickAnyIcon(Player& player) {
  player.waitUntil("the list to slide in", [] { return openListKind() != 0; });
  const int number = player.chooseFrom(usableIcons());
  pickIcon(player, number);
  return number;
}

void grabIcon(Player& player, int number) {
  constexpr float kPull = 50;
  player.press(bringUnlocked(player, number));
  // Measured from where the press landed, since reach may have chosen a point away from the icon's
  // middle. The finger stays down.
  player.moveTo(player.position() - Vec2{kPull, 0});
}

bool isPanelReady() {
  const auto* panel = sight::findOf<MoveToolView>();
  return isAtRest(panel) && panel->isTouchEnabled();
}

Node* turnToTool(Hand& hand, std::string_view name) {
  const auto findStrip = [] { return sight::find(sight::findOf<MoveToolView>(), "tool"); };
  for (int tries = 0; tries < kMostTries; ++tries) {
    // The strip must be still as well as the panel, or the x read below would soon be out of date.
    hand.waitUntil("the panel", [&] { return isPanelReady() && findStrip() && !findStrip()->isRunningActions(); });
    Node* tool = sight::find(sight::findOf<MoveToolView>(), name);
    if (!tool) throw Stuck(fmt::format("the panel shows no tool \"{}\"", name));
    const Rect window = hand.game().window();
    const float x = sight::pointOf(*tool).x;
    if (x > window.left && x < window.right) return tool;
    const Vec2 from{window.center().x, sight::pointOf(*sight::find(sight::findOf<MoveToolView>(), "bg")).y};
    // Starts above the banner even if the panel's middle lies lower: at y = 101 or more for a
    // banner of 100. A tool past the right edge is fetched by dragging left by a quarter of the
    // width, 180 in a window 720 wide.
    hand.drag(Vec2{from.x, std::max(from.y, hand.game().options().banner + 1.0f)},
              from + Vec2{(x > window.right ? -1 : 1) * window.width() / 4, 0});
  }
  throw Stuck(fmt::format("the tool \"{}\" does not come into view", name));
}

void tapTool(Hand& hand, std::string_view name) {
  hand.tap(turnToTool(hand, name));
}

void liftTool(Hand& hand, std::string_view name) {
  // In design points, at the scale that the screen is drawn at, which is also how the panel measures a lift.
  constexpr float kLift = 100;
  hand.press(turnToTool(hand, name));
  // At a scale of 0.5 the finger rises by 50 window points.
  hand.moveTo(hand.position() + Vec2{0, kLift * ScreenManager::getScreenSmallScale()});
}

Node* currentBarTool() {
  for (GameUIView* bar : sight::findAllOf<GameUIView>()) {
    Node* panel = sight::find(bar, "bg");
    // Passing over a bar that is still moving keeps takeBarTool waiting until its tools have
    // stopped.
    if (!bar->isTouchEnabled() || !panel || panel->isRunningActions()) continue;
    for (Node* tool : shownChildrenByTag(panel)) {
      // The tag alone does not decide: a node named yingzi is skipped even if it matches, and so
      // is a tool outside the window.
      if (tool->getTag() == bar->getCurrentTool() && tool->getName() != "yingzi" &&
          Rect::of(windowSize()).contains(sight::pointOf(*tool))) {
        return tool;
      }
    }
  }
  return nullptr;
}

void takeBarTool(Hand& hand) {
  hand.waitUntil("the tool bar", [] { return currentBarTool() != nullptr; });
  // No frame passes between the wait's last test and this lookup, so the tool is still there.
  hand.press(currentBarTool());
}

bool traceSwipePrompt(Hand& hand) {
  auto* prompt = sight::findOf<HuaDong>();
  if (!prompt || !prompt->isTouchEnabled()) return false;
  std::vector<Vec2> path;
  for (const Node* station : shownChildrenByTag(prompt->getUINode()->getChildByName("bg"))) {
    path.push_back(station->getWorldPosition());
  }
  // The path holds plain points, so it stays valid if the prompt goes while the finger is still
  // tracing.
  hand.trace(path);
  return true;
}

void joinDots(Hand& hand, Node* points, Vec2 tip) {
  const Weak<Node> group = points;
  // The first point shows again once all the others have been reached; a stroke that broke off adds a round.
  for (int round = 0; round < 3; ++round) {
    // Listed anew for each round. Within a round, points that have gone or been hidden since are
    // passed over.
    for (const Weak<Node>& point : shownChildrenByTag(group)) {
      if (!copyInHand()) return;
      if (point && point->isShown()) carryTo(hand, point, tip);
    }
  }
}

}  // namespace sb
