/*
 * Turns gestures into touches, each of which runs one frame. The finger's place is kept in
 * position_: press sets it, moveTo advances it and release lifts from it, so a gesture starts with
 * a press and each step goes on from the last. Pressing a node first asks reach for a point that
 * nothing covers, and Stuck is thrown when there is none.
 */
#include "player/hand.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "player/sight.h"
#include "shell/layers/button_layer.h"
#include "shell/layers/main_layer.h"

namespace sb {
namespace {

// A box is tried at this many points each way from its middle.
constexpr int kReachSteps = 4;
// A tap takes two, one for the press and one for the release, so this is enough for three taps.
constexpr size_t kSpotsRemembered = 6;

// A node counts as inside itself. A null ancestor matches nothing, as the climb ends at the root.
bool isInside(const Node& node, const Node* ancestor) {
  return &node == ancestor || (node.getParent() && isInside(*node.getParent(), ancestor));
}

bool isUnderButtonBar(Vec2 point) {
  const auto covers = [&](Node& node) { return !sight::pictureOf(node).empty() && node.getWorldBox().contains(point); };
  return !sight::findAllIf(ButtonLayer::getInstance(), covers).empty();
}

Rect uncoveredArea() {
  Rect area = Director::getInstance()->getSafeArea();
  // The screen is lifted by the height of the banner while there is one.
  area.bottom = MainLayer::getInstance()->getY();
  return area;
}

}  // namespace

void Hand::waitUntil(std::string_view what, const std::function<bool()>& isTrue, double limit) {
  // The limit is in game time. The condition is tested first, so one that holds already costs no
  // frame.
  const double deadline = game_.seconds() + limit;
  while (!isTrue()) {
    if (game_.seconds() > deadline) throw Stuck(fmt::format("waited {} s for {}", limit, what));
    game_.frame();
  }
}

bool Hand::isFree(Vec2 point) const {
  return uncoveredArea().contains(point) && !isUnderButtonBar(point);
}

std::optional<Vec2> Hand::reach(const Node* node) const {
  if (!node) return std::nullopt;
  // The bar lies over the screen only; dialogs lie over the bar.
  const bool onScreen = isInside(*node, MainLayer::getInstance());
  const auto isOpen = [&](Vec2 point) { return onScreen ? isFree(point) : uncoveredArea().contains(point); };
  const Vec2 middle = sight::pointOf(*node);
  std::optional<Vec2> best;
  for (int row = -kReachSteps; row <= kReachSteps; ++row) {
    for (int column = -kReachSteps; column <= kReachSteps; ++column) {
      // The 9 by 9 grid stays off the edges: column 4 lies at 4 / 9 + 0.5 = 0.94 of the width and
      // column -4 at 0.06.
      const Vec2 point = sight::pointOf(*node, Vec2(column, row) / (2.0f * kReachSteps + 1) + 0.5f);
      // The distance is compared first, so the costlier isOpen runs only for points that would be
      // an improvement.
      if ((!best || distance(point, middle) < distance(*best, middle)) && isOpen(point)) best = point;
    }
  }
  return best;
}

void Hand::press(Vec2 point) {
  if (!game_.window().contains(point)) {
    throw Stuck(fmt::format("cannot touch ({:.0f}, {:.0f}), which is outside the window", point.x, point.y));
  }
  position_ = point;
  // Records position_, which therefore has to be set beforehand.
  rememberSpot();
  game_.touch(TouchPhase::Began, point);
}

void Hand::press(const Node* node) {
  if (!node) throw Stuck("cannot touch a node that is not shown");
  const std::optional<Vec2> point = reach(node);
  if (!point) {
    const Vec2 at = sight::pointOf(*node);
    throw Stuck(
        fmt::format("cannot reach \"{}\" (tag {}) at ({:.0f}, {:.0f})", node->getName(), node->getTag(), at.x, at.y));
  }
  press(*point);
}

void Hand::moveTo(Vec2 point, float pace) {
  const Rect window = game_.window();
  const Vec2 from = position_;
  const Vec2 to{std::clamp(point.x, window.left, window.right), std::clamp(point.y, window.bottom, window.top)};
  const double stride = pace * Director::getInstance()->getFrameInterval();
  // At 900 points a second and 60 frames a second the stride is 15, so 100 points take 7 steps. A
  // move to the same place still sends one event.
  const int steps = std::max(1, static_cast<int>(std::ceil(distance(from, to) / stride)));
  for (int step = 1; step <= steps; ++step) {
    position_ = step == steps ? to : from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
    game_.touch(TouchPhase::Moved, position_);
  }
}

// An area 100 high with a spacing of 30 gets 4 gaps of 25 and so 5 rows, including both edges. Odd
// rows run backwards, which keeps the way between rows short. isDone is asked before each row, so
// a row once begun is finished.
void Hand::sweep(const Rect& area, float spacing, const std::function<bool()>& isDone) {
  const int rows = std::max(1, static_cast<int>(std::ceil(area.height() / spacing)));
  for (int row = 0; row <= rows && !(isDone && isDone()); ++row) {
    const float y = area.top - area.height() * static_cast<float>(row) / static_cast<float>(rows);
    moveTo({row % 2 ? area.right : area.left, y});
    moveTo({row % 2 ? area.left : area.right, y});
  }
}

void Hand::release() {
  rememberSpot();
  game_.touch(TouchPhase::Ended, position_);
}

void Hand::rememberSpot() {
  recentSpots_.push_back(position_);
  if (recentSpots_.size() > kSpotsRemembered) recentSpots_.pop_front();
}

void Hand::trace(const std::vector<Vec2>& path, float pace) {
  // An empty path throws std::out_of_range here, before anything is touched.
  press(path.at(0));
  for (size_t point = 1; point < path.size(); ++point) moveTo(path[point], pace);
  release();
}

}  // namespace sb
