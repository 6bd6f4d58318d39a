/*
 * Checks the blocks into which StillRuns divides a window's still pictures. planOf feeds one
 * unchanging frame to plan until a run comes out, and the test measures that run's blocks against
 * the window, the grid, one another and the pictures. The blocks are checked to be disjoint, so
 * their shares of a picture can be added up without counting a pixel twice.
 */
#include "engine/render/still_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sb {
namespace {

constexpr Rect kWindow{0, 0, 680, 1210};

float areaOf(const Rect& box) {
  return box.isEmpty() ? 0 : box.width() * box.height();
}

bool isOnTheGrid(float edge, float windowEdge) {
  // Neither 680 nor 1210 is a multiple of 32 (680 = 21 * 32 + 8), so a block at the far side may
  // end at the window's edge instead.
  return edge == windowEdge || std::fmod(edge, 32.0f) == 0;
}

// Each of the drawings translucent, with a picture of its own, planned until its run forms.
StillRuns::Plan planOf(StillRuns& runs, const std::vector<Rect>& bounds) {
  std::vector<StillRuns::Drawing> frame;
  // The pictures count up from 1, so drawings with equal bounds still have different keys.
  for (const Rect& box : bounds) frame.push_back({.key = {.picture = frame.size() + 1}, .bounds = box});
  for (int sighting = 0; sighting < 20; ++sighting) {
    const std::span<const StillRuns::Plan> plans = runs.plan(frame, kWindow);
    if (!plans.empty()) return plans.front();
  }
  ADD_FAILURE() << "no run formed";
  return {};
}

struct BlocksCase {
  const char* name;
  std::vector<Rect> bounds;
  /// Of the window, at most.
  float area;
};

TEST(StillRunsTest, ARunIsDrawnOnlyInBlocksOfWholeSquaresThatHoldItsPicturesAndDoNotOverlap) {
  // The limits lie between what the pictures cover and one box around them. The steps cover 370000
  // of 822800 pixels, 0.45, where a single box of 500 by 1100 would take 0.67.
  const BlocksCase cases[] = {
      {.name = "a corner far from the rest",
       .bounds = {{0, 0, 680, 600}, {0, 0, 680, 600}, {610, 1150, 650, 1190}},
       .area = 0.52f},
      {.name = "steps, each twice",
       .bounds = {{0, 0, 300, 500},
                  {0, 0, 300, 500},
                  {100, 300, 400, 800},
                  {100, 300, 400, 800},
                  {200, 600, 500, 1100},
                  {200, 600, 500, 1100}},
       .area = 0.55f},
      {.name = "over the edges",
       .bounds = {{-50, -50, 400, 700}, {300, 650, 700, 1300}, {0, 0, 400, 700}},
       .area = 0.65f},
  };
  for (const BlocksCase& test : cases) {
    SCOPED_TRACE(test.name);
    StillRuns runs;
    const StillRuns::Plan plan = planOf(runs, test.bounds);
    ASSERT_EQ(plan.count, test.bounds.size());
    float area = 0;
    for (std::size_t at = 0; at < plan.blocks.size(); ++at) {
      const Rect& block = plan.blocks[at];
      area += areaOf(block);
      EXPECT_EQ(block.intersection(kWindow), block);
      EXPECT_TRUE(isOnTheGrid(block.left, kWindow.left) && isOnTheGrid(block.right, kWindow.right));
      EXPECT_TRUE(isOnTheGrid(block.bottom, kWindow.bottom) && isOnTheGrid(block.top, kWindow.top));
      for (std::size_t other = 0; other < at; ++other) EXPECT_TRUE(block.intersection(plan.blocks[other]).isEmpty());
    }
    EXPECT_LE(area, test.area * areaOf(kWindow));
    // Every pixel that a picture may touch is in a block.
    for (const Rect& box : test.bounds) {
      float held = 0;
      for (const Rect& block : plan.blocks) held += areaOf(block.intersection(box));
      // Exact equality holds for floats here because the areas are whole numbers far below 2^24.
      EXPECT_EQ(held, areaOf(box.intersection(kWindow)));
    }
  }
}

}  // namespace
}  // namespace sb
