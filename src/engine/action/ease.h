#pragma once

namespace sb {

/// A curve from the share of time gone (0 to 1) to the share of the way made. The default is the straight line.
struct Ease {
  float (*curve)(float time, float rate) = nullptr;
  float rate = 1;

  float operator()(float time) const { return curve && time > 0 && time < 1 ? curve(time, rate) : time; }
};

/// Pulls back before it starts.
Ease backIn();
/// Overshoots and settles.
Ease backOut();
Ease easeIn(float rate);
Ease easeOut(float rate);
Ease easeInOut(float rate);
Ease exponentialOut();
Ease sineIn();
Ease sineOut();
Ease sineInOut();

}  // namespace sb
