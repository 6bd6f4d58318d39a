/*
 * Checks the order in which a frame's pictures are drawn, given as indices into the frame, when
 * pictures of one call are brought together without changing what overlaps what.
 */
#include "engine/render/draw_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace sb {
namespace {

constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
constexpr Rect kWindow{0, 0, 680, 1210};

// Squares of 10 pixels along the bottom of the window, at the given lefts.
DrawOrder::Picture at(const int& texture, float left, PackedPixel tint = 0) {
  return {.texture = &texture, .tint = tint, .clip = kWindow, .bounds = {left, 0, left + 10, 10}};
}

struct OrderCase {
  const char* name;
  std::vector<DrawOrder::Picture> frame;
  std::vector<std::size_t> order;
};

TEST(DrawOrderTest, APictureJoinsTheLastOneOfItsCallWhenItTouchesNoneBetween) {
  // Squares at 20 and 40 cover 20 to 30 and 40 to 50, so they are apart, while one at 25 overlaps
  // the first. A gap of half a pixel, as between 30 and 30.5, still counts as touching.
  const OrderCase cases[] = {
      {"two textures in turn, apart", {at(kA, 0), at(kB, 20), at(kA, 40), at(kB, 60)}, {0, 2, 1, 3}},
      {"past several", {at(kA, 0), at(kB, 20), at(kC, 40), at(kA, 60)}, {0, 3, 1, 2}},
      {"one between touches it", {at(kA, 0), at(kB, 20), at(kA, 25)}, {0, 1, 2}},
      {"within a pixel of it", {at(kA, 0), at(kB, 20), at(kA, 30.5f)}, {0, 1, 2}},
      {"another tint is another call", {at(kA, 0), at(kB, 20), at(kA, 40, 7)}, {0, 1, 2}},
      {"no farther than the first it touches", {at(kA, 0), at(kB, 20), at(kC, 40), at(kA, 25)}, {0, 1, 2, 3}},
      {"the same call in its order", {at(kA, 0), at(kA, 5), at(kB, 20), at(kA, 40)}, {0, 1, 3, 2}},
  };
  for (const OrderCase& test : cases) {
    SCOPED_TRACE(test.name);
    DrawOrder order;
    EXPECT_THAT(order.order(test.frame), testing::ElementsAreArray(test.order));
  }
}

TEST(DrawOrderTest, AnotherClipIsAnotherCall) {
  DrawOrder order;
  std::vector frame{at(kA, 0), at(kB, 20), at(kA, 40)};
  // The square lies wholly inside both clips and looks the same under either, yet it may not join.
  frame[2].clip = {0, 0, 300, 300};
  EXPECT_THAT(order.order(frame), testing::ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace sb
