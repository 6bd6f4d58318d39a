/*
 * Supplies the curves that an `Ease` carries as a plain function pointer and one number. The
 * lambdas capture nothing, because only then do they convert to such a pointer; what varies comes
 * in as the second parameter. `Ease` calls them only strictly between 0 and 1.
 */
#include "engine/action/ease.h"

#include <cmath>
#include <numbers>

namespace sb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTenPercentOvershoot = 1.70158f;

// Negative until time reaches overshoot / (overshoot + 1), about 0.63 for the constant above.
float pullBack(float time, float overshoot) {
  return time * time * ((overshoot + 1) * time - overshoot);
}

}  // namespace

Ease backIn() {
  return {pullBack, kTenPercentOvershoot};
}

Ease backOut() {
  return {[](float time, float overshoot) { return 1 - pullBack(1 - time, overshoot); }, kTenPercentOvershoot};
}

Ease easeIn(float rate) {
  return {[](float time, float power) { return std::pow(time, power); }, rate};
}

Ease easeOut(float rate) {
  // A power below 1 starts fast: with a rate of 2, a quarter of the time makes half the way.
  return easeIn(1 / rate);
}

Ease easeInOut(float rate) {
  return {[](float time, float power) {
            return time < 0.5f ? std::pow(2 * time, power) / 2 : 1 - std::pow(2 - 2 * time, power) / 2;
          },
          rate};
}

Ease exponentialOut() {
  // This would end at about 0.999, but `Ease` itself answers 1 at the end.
  return {[](float time, float) { return 1 - std::exp2(-10 * time); }};
}

Ease sineIn() {
  return {[](float time, float) { return 1 - std::cos(time * kPi / 2); }};
}

Ease sineOut() {
  return {[](float time, float) { return std::sin(time * kPi / 2); }};
}

Ease sineInOut() {
  return {[](float time, float) { return (1 - std::cos(time * kPi)) / 2; }};
}

}  // namespace sb
