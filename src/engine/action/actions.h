#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/core/geometry.h"

// The actions that a node can run:
//
//     node->run(sequence(moveTo(0.5f, home).eased(backOut()), delay(1), call([this] { open(); })));
//
// Times are in seconds and come first. An action reads its starting values when its turn comes.

namespace sb {

// Moves that run at once on one node add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
/// A cardinal spline from the first point through the others, taking the same time for each stretch.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension = 0);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action scaleBy(float seconds, float factor);
/// Straight from the current number to the target: from 180 to 360 is half a turn clockwise.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// Shows the pictures on a sprite one after the other; the last one stays.
Action animate(float secondsEach, std::vector<std::string> pictures);
/// Any other gradual change: `apply` gets the progress from 0 to 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

Action delay(float seconds);
Action call(std::function<void()> function);
/// A call that is handed the node that runs it.
Action call(std::function<void(Node&)> function);
/// A delay, then a call.
Action after(float seconds, std::function<void()> function);
Action show();
Action hide();
Action removeSelf();

/// One after the other; time left over by one goes to the next.
Action sequence(std::vector<Action> actions);
/// All at once, until the longest ends.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);
Action repeatForever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
  return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more) {
  return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

/// The actions in sequence, over and over.
template <class... More>
Action repeatForever(Action first, Action second, More... more) {
  return repeatForever(sequence(std::move(first), std::move(second), std::move(more)...));
}

}  // namespace sb
