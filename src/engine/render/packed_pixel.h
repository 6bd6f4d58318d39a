#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace sb {

/// An RGBA pixel as one word, for the loops that visit every pixel of a picture.
using PackedPixel = std::uint32_t;
static_assert(std::endian::native == std::endian::little, "alpha is taken to be the word's highest byte");

inline PackedPixel loadPixel(const std::uint8_t* bytes) {
  PackedPixel pixel;
  std::memcpy(&pixel, bytes, sizeof pixel);
  return pixel;
}

constexpr PackedPixel packPixel(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha) {
  return red | green << 8 | blue << 16 | alpha << 24;
}

constexpr std::uint32_t alphaOf(PackedPixel pixel) {
  return pixel >> 24;
}

constexpr PackedPixel exchangeRedAndBlue(PackedPixel pixel) {
  return (pixel & 0xff00ff00) | (pixel & 0xff) << 16 | (pixel >> 16 & 0xff);
}

/// The product of two bytes that stand for 0 to 1, rounded.
constexpr std::uint8_t multiplyBytes(std::uint8_t a, std::uint8_t b) {
  const std::uint16_t product = a * b + 128;
  return static_cast<std::uint8_t>(static_cast<std::uint16_t>(product + (product >> 8)) >> 8);
}

constexpr PackedPixel premultiplied(PackedPixel pixel) {
  const auto alpha = static_cast<std::uint8_t>(alphaOf(pixel));
  const auto channel = [&](int shift) { return multiplyBytes(static_cast<std::uint8_t>(pixel >> shift), alpha); };
  return packPixel(channel(0), channel(8), channel(16), alpha);
}

}  // namespace sb
