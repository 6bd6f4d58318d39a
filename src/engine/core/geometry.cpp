/*
 * Does the arithmetic of boxes, affine maps and colours that the header only declares.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace sb {

float length(Vec2 offset) {
  return std::hypot(offset.x, offset.y);
}

float distance(Vec2 from, Vec2 to) {
  return length(to - from);
}

Rect Rect::intersection(const Rect& other) const {
  // Boxes that do not overlap give edges that touch or cross, which `isEmpty` reports.
  return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
          std::min(top, other.top)};
}

Rect Affine::apply(const Rect& box) const {
  // A turn can make any corner the outermost, so all four are mapped.
  const Vec2 a = apply(Vec2{box.left, box.bottom});
  const Vec2 b = apply(Vec2{box.right, box.bottom});
  const Vec2 c = apply(Vec2{box.left, box.top});
  const Vec2 d = apply(Vec2{box.right, box.top});
  return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
          std::max({a.y, b.y, c.y, d.y})};
}

Affine Affine::operator*(const Affine& inner) const {
  // Axes are directions, so they are mapped without the origin.
  const auto turn = [this](Vec2 axis) { return axis.x * xAxis + axis.y * yAxis; };
  return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
}

std::optional<Affine> Affine::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Refuses 0, infinities, NaN and values too small for full precision.
  if (!std::isnormal(determinant)) return std::nullopt;
  Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // The new origin is still 0 here, so `apply` only turns and scales. For a scale of 2 and an
  // origin of (6, 0) it becomes (-3, 0).
  result.origin = -result.apply(origin);
  return result;
}

Color Color::operator*(Color tint) const {
  // The product is an int, as it can exceed a byte, and the division rounds down: 128 by 128 gives
  // 64.
  const auto multiply = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
  return {multiply(r, tint.r), multiply(g, tint.g), multiply(b, tint.b)};
}

}  // namespace sb
