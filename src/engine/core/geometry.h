#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

namespace sb {

/// A point or an offset. The origin is at the bottom left and y points up.
using Vec2 = glm::vec2;

float length(Vec2 offset);
float distance(Vec2 from, Vec2 to);

/// A width and a height in points.
struct Size {
  float width = 0;
  float height = 0;

  /// The point at the given fractions of the width and the height.
  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

/// An upright box.
struct Rect {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

  constexpr float width() const { return right - left; }
  constexpr float height() const { return top - bottom; }
  constexpr Vec2 center() const { return {(left + right) / 2, (bottom + top) / 2}; }
  constexpr bool isEmpty() const { return !(right > left && top > bottom); }
  /// Borders count; an empty box holds nothing.
  constexpr bool contains(Vec2 point) const {
    return !isEmpty() && point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
  }
  Rect intersection(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

/// A map from one space to another: a point goes to `origin + x * xAxis + y * yAxis`.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  Vec2 apply(Vec2 point) const { return origin + point.x * xAxis + point.y * yAxis; }
  /// The upright box around the mapped corners.
  Rect apply(const Rect& box) const;
  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const;
  /// Nothing when the map flattens the plane, as a scale of 0 does.
  std::optional<Affine> inverse() const;
  bool operator==(const Affine&) const = default;
};

/// A colour without opacity; as a tint, white changes nothing.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  Color operator*(Color tint) const;
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace sb
