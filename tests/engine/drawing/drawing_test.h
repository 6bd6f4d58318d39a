/*
 * Gives the drawing tests their colours, small test pictures and a fixture that renders a node
 * tree to an image. A test hangs sprites under `root_`, calls draw() or frame(), and looks up
 * pixels with colorAt(). Images store rows from the top while the scene counts y upwards, and
 * colorAt() turns one into the other.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"

namespace sb {

using Rgba = std::array<int, 4>;

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kBackground{0, 0, 0, 255};
inline constexpr Rgba kNothing{0, 0, 0, 0};

// Allows 2 steps of difference in each channel, for rounding in blends and codecs.
MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
  return std::ranges::equal(arg, expected, [](int a, int b) { return std::abs(a - b) <= 2; });
}

// The block counts rows from the top and must lie within the image.
inline void fill(Image& image, const PixelRect& block, Rgba color) {
  for (int row = block.y; row < block.y + block.height; ++row) {
    for (int x = block.x; x < block.x + block.width; ++x) std::ranges::copy(color, image.pixel(x, row).begin());
  }
}

inline Image filled(int width, int height, Rgba color) {
  Image image(width, height);
  fill(image, {0, 0, width, height}, color);
  return image;
}

/// 20 by 20 and blue, but for a red top-left quarter.
inline Image marked() {
  Image image = filled(20, 20, kBlue);
  fill(image, {0, 0, 10, 10}, kRed);
  return image;
}

/// With y up, as in the window.
inline Rgba colorAt(const Image& image, int x, int y) {
  // In an image 100 high, y = 0 reads row 99.
  const auto pixel = image.pixel(x, image.height() - 1 - y);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// Draws `root_` on a real window surface, and reads the pixels back.
class DrawingTest : public testing::Test {
 protected:
  static constexpr int kSide = 100;
  static constexpr Size kWindow{kSide, kSide};

  static void SetUpTestSuite() {
    // Static, so one context serves every suite built on this fixture. It is made before any
    // fixture object, whose `renderer_` member asks for the renderer.
    [[maybe_unused]] static auto* const context = new GlContext({.width = 400, .height = 400, .offscreen = true});
  }

  /// The picture's bottom-left corner goes to `corner`.
  static Sprite* add(Node* parent, const Image& image, Vec2 corner = {0, 0}, int z = 0) {
    Sprite* sprite = parent->addChild(make<Sprite>(make<Texture>(image)), z);
    // A sprite is placed by its centre by default: 20 by 10 at corner (0, 0) goes to (10, 5).
    sprite->setPosition(corner + sprite->getContentSize().center());
    return sprite;
  }

  void draw(const Viewport& viewport = {kWindow, kSide, kSide}) {
    renderer_.beginFrame(viewport);
    root_->render(renderer_, {});
    renderer_.endFrame();
  }

  Image frame(const Viewport& viewport = {kWindow, kSide, kSide}) {
    draw(viewport);
    return renderer_.readFrame();
  }

  Renderer& renderer_ = Renderer::getInstance();
  Ref<Node> root_ = make<Node>();
};

}  // namespace sb
