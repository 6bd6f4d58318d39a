/*
 * Moves nodes along paths, which are functions of the starting position and the progress.
 * `TimedStep` turns seconds into progress and calls `apply`, where `Motion` asks the path for a
 * position and sets it. Straight moves are jumps of height 0.
 */
#include <cmath>

#include "engine/action/actions.h"
#include "engine/action/timed_step.h"
#include "engine/scene/node.h"

namespace sb {
namespace {

/// Leads a node along `path(start, progress)`. Whatever else moves the node meanwhile shifts the whole path.
template <class Path>
class Motion final : public TimedStep<Motion<Path>> {
 public:
  Motion(float seconds, Path path) : TimedStep<Motion>(seconds), path_(std::move(path)) {}

  void start(Node& node) override {
    start_ = leftAt_ = node.getPosition();
    shift_ = {0, 0};
  }

  void apply(Node& node, float progress) {
    // `leftAt_` is where the last call put the node, so any difference is a move by something
    // else. A node left at (10, 0) and found at (10, 5) adds (0, 5) to the shift, which stays in
    // all later positions. This lets two motions run on one node and add up.
    shift_ += node.getPosition() - leftAt_;
    leftAt_ = path_(start_, progress) + shift_;
    node.setPosition(leftAt_);
  }

 private:
  Path path_;
  Vec2 start_{0, 0};
  Vec2 leftAt_{0, 0};
  Vec2 shift_{0, 0};
};

template <class Path>
Action motion(float seconds, Path path) {
  return Action(std::make_unique<Motion<Path>>(seconds, std::move(path)));
}

Vec2 hop(float progress, float height, int jumps) {
  // The remainder is the progress within one jump, and the parabola is 0 at its ends and `height`
  // in its middle. With 2 jumps, a progress of 0.25 gives phase 0.5, the top of the first.
  const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
  return {0, 4 * height * phase * (1 - phase)};
}

// Needs at least one point. Every stretch between neighbours takes an equal share of the progress:
// with 5 points, 0.6 gives 2.4, which is 0.4 of the way from point 2 to point 3. Clamped indices
// repeat the end points, so the tangents there and `stretch + 1` at the very end stay in range.
Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float progress) {
  const int last = static_cast<int>(points.size()) - 1;
  const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
  const auto tangent = [&](int index) { return (point(index + 1) - point(index - 1)) * (1 - tension) / 2.0f; };
  const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
  const int stretch = static_cast<int>(along);
  const float t = along - static_cast<float>(stretch);
  return blend(point(stretch), point(stretch + 1), t * t * (3 - 2 * t)) + tangent(stretch) * t * (1 - t) * (1 - t) -
         tangent(stretch + 1) * t * t * (1 - t);
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
  return jumpTo(seconds, position, 0);
}

Action moveBy(float seconds, Vec2 offset) {
  return jumpBy(seconds, offset, 0);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return motion(seconds, [=](Vec2 start, float t) { return blend(start, position, t) + hop(t, height, jumps); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return motion(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(t, height, jumps); });
}

Action splineThrough(float seconds, std::vector<Vec2> points, float tension) {
  if (points.empty()) return delay(seconds);
  // The path ignores the start: the points are positions, so the node goes to the first one at
  // once.
  return motion(seconds,
                [points = std::move(points), tension](Vec2, float t) { return pointOnSpline(points, tension, t); });
}

}  // namespace sb
