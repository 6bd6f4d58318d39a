#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/widget/render_texture.h"
#include "player/game.h"
#include "shell/view/canvas.h"

// For the tests that look at what has been painted, and at how it comes back.

namespace sb {

/// The window with nothing on it but that node.
inline Image pictureOf(Node& node) {
  const auto canvas = make<RenderTexture>(windowSize());
  canvas->capture(node);
  return canvas->toImage();
}

/// The window points at which two pictures of the window visibly differ.
inline std::vector<Vec2> differences(const Image& before, const Image& after) {
  const auto alike = [](int one, int other) { return std::abs(one - other) <= 4; };
  std::vector<Vec2> points;
  for (int row = 0; row < before.height(); ++row) {
    for (int x = 0; x < before.width(); ++x) {
      if (!std::ranges::equal(before.pixel(x, row), after.pixel(x, row), alike))
        points.emplace_back(x, before.height() - row);
    }
  }
  return points;
}

/// The pixels whose colour or alpha is not found within 2 points in the intended picture: gaps, fringes, and whatever
/// has moved further than that.
inline int countMisfits(const Image& shown, const Image& intended) {
  constexpr int kSlack = 2;
  // A fine line comes out a little sharper or softer each time that it is scaled.
  constexpr int kSteps = 32;
  constexpr int kFaint = 64;
  constexpr int kAlpha = 3;
  int misfits = 0;
  for (int row = kSlack; row < shown.height() - kSlack; ++row) {
    for (int x = kSlack; x < shown.width() - kSlack; ++x) {
      const auto pixel = shown.pixel(x, row);
      if (pixel[kAlpha] == 0 && intended.alpha(x, row) == 0) continue;
      bool fits = true;
      for (int channel = pixel[kAlpha] < kFaint ? kAlpha : 0; channel <= kAlpha; ++channel) {
        int least = 255;
        int most = 0;
        for (int dy = -kSlack; dy <= kSlack; ++dy) {
          for (int dx = -kSlack; dx <= kSlack; ++dx) {
            const auto near = intended.pixel(x + dx, row + dy);
            if (channel != kAlpha && near[kAlpha] == 0) continue;
            least = std::min<int>(least, near[channel]);
            most = std::max<int>(most, near[channel]);
          }
        }
        fits &= pixel[channel] >= least - kSteps && pixel[channel] <= most + kSteps;
      }
      misfits += !fits;
    }
  }
  return misfits;
}

/// Runs a launch of the game in a process of its own, as a process has room for only one.
inline void launchEarlier(const Options& options, const std::function<void(Game&)>& play) {
  const auto launch = [&] {
    {
      Game game({.options = options});
      play(game);
    }
    std::_Exit(testing::Test::HasFailure());
  };
  ASSERT_EXIT(launch(), testing::ExitedWithCode(0), "");
}

}  // namespace sb
