/*
 * Makes the actions that change a node's scale, rotation, opacity, picture or visibility, or that
 * call a function. Change blends one property from its value at the start to a goal, Tween hands
 * the bare progress to a function, and Call fires once per run. The functions below only configure
 * or combine these: the "to" and "by" forms differ just in their goal, a delay is a tween without
 * effect, and showing, hiding and removing are calls.
 */
#include <cmath>

#include "engine/action/actions.h"
#include "engine/action/timed_step.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace sb {
namespace {

// Tells Change how to read and write one property and in which type to blend it.
struct Scale {
  using Value = Vec2;
  static Vec2 get(const Node& node) { return node.getScale(); }
  static void set(Node& node, Vec2 scale) { node.setScale(scale); }
};

struct Rotation {
  using Value = float;
  static float get(const Node& node) { return node.getRotation(); }
  static void set(Node& node, float degrees) { node.setRotation(degrees); }
};

// Blended as a float and rounded only on writing, so slow fades lose no fractions: halfway from
// 255 to 0 is 127.5, written as 128.
struct Opacity {
  using Value = float;
  static float get(const Node& node) { return static_cast<float>(node.getOpacity()); }
  static void set(Node& node, float opacity) { node.setOpacity(static_cast<int>(std::lround(opacity))); }
};

/// Takes one property of a node from its value at the start to `goal(that value)`.
template <class Property, class Goal>
class Change final : public TimedStep<Change<Property, Goal>> {
 public:
  Change(float seconds, Goal goal) : TimedStep<Change>(seconds), goal_(goal) {}

  // Read anew for each repeat, so a repeated rotateBy goes on from the angle it has reached.
  void start(Node& node) override { from_ = Property::get(node); }
  // Computed from the starting value and not from the current one, so rounding does not add up.
  // For rotateBy 90 from 30 degrees the goal is 120, and progress 0.5 gives 75. Because it writes
  // the whole value, the last of several changes to the same property wins in each frame.
  void apply(Node& node, float progress) { Property::set(node, blend(from_, goal_(from_), progress)); }

 private:
  Goal goal_;
  typename Property::Value from_{};
};

template <class Property, class Goal>
Action change(float seconds, Goal goal) {
  return Action(std::make_unique<Change<Property, Goal>>(seconds, goal));
}

class Tween final : public TimedStep<Tween> {
 public:
  Tween(float seconds, std::function<void(Node&, float)> function)
      : TimedStep(seconds), function_(std::move(function)) {}

  void start(Node&) override {}
  void apply(Node& node, float progress) { function_(node, progress); }

 private:
  std::function<void(Node&, float)> function_;
};

class Call final : public TimedStep<Call> {
 public:
  explicit Call(std::function<void(Node&)> function) : TimedStep(0), function_(std::move(function)) {}

  // Lets the function run again in the next repeat.
  void start(Node&) override { called_ = false; }
  void apply(Node& node, float) {
    // The flag is set before the function runs, so further calls of apply in the same round have
    // no effect.
    if (!std::exchange(called_, true)) function_(node);
  }

 private:
  std::function<void(Node&)> function_;
  bool called_ = false;
};

}  // namespace

Action scaleTo(float seconds, float scale) {
  return scaleTo(seconds, Vec2{scale, scale});
}

Action scaleTo(float seconds, Vec2 scale) {
  return change<Scale>(seconds, [scale](Vec2) { return scale; });
}

Action scaleBy(float seconds, float factor) {
  // Repeats multiply: from 1, a factor of 2 leads to 2 and then to 4.
  return change<Scale>(seconds, [factor](Vec2 from) { return from * factor; });
}

Action rotateTo(float seconds, float degrees) {
  return change<Rotation>(seconds, [degrees](float) { return degrees; });
}

Action rotateBy(float seconds, float degrees) {
  return change<Rotation>(seconds, [degrees](float from) { return from + degrees; });
}

Action fadeTo(float seconds, int opacity) {
  return change<Opacity>(seconds, [opacity](float) { return static_cast<float>(opacity); });
}

Action fadeIn(float seconds) {
  return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
  // Touches only the opacity; the node stays in the tree, and its visible flag keeps its value.
  return fadeTo(seconds, 0);
}

Action animate(float secondsEach, std::vector<std::string> pictures) {
  std::vector<Action> frames;
  for (std::string& picture : pictures) {
    // Each picture is followed by its own delay, the last one too, so three pictures at 0.1 s take
    // 0.3 s. On a node that is no sprite nothing changes, but the time still passes.
    frames.push_back(call([picture = std::move(picture)](Node& node) {
      if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
    }));
    frames.push_back(delay(secondsEach));
  }
  return sequence(std::move(frames));
}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
  return Action(std::make_unique<Tween>(seconds, std::move(apply)));
}

Action delay(float seconds) {
  return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> function) {
  // Wrapped to accept a node it ignores, so that Call needs to handle only one kind of function.
  return call([function = std::move(function)](Node&) { function(); });
}

Action call(std::function<void(Node&)> function) {
  return Action(std::make_unique<Call>(std::move(function)));
}

Action after(float seconds, std::function<void()> function) {
  return sequence(delay(seconds), call(std::move(function)));
}

Action show() {
  return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return call([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  // Once this leaves the node inactive, ActionList::advance serves no further action in its list.
  return call([](Node& node) { node.removeFromParent(); });
}

}  // namespace sb
