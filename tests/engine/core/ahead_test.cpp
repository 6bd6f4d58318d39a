/*
 * Work given to an Ahead runs on another thread if that thread gets to it first, or in take() if
 * it has not begun. Latches settle which side comes first, so the checks do not hang on chance.
 */
#include "engine/core/ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <optional>
#include <thread>

#include "support/work_ahead.h"

namespace sb {
namespace {

using ThreadId = std::thread::id;

TEST(AheadTest, WorkIsDoneAheadOrByWhoeverNeedsItFirstAndOnlyOnce) {
  std::atomic<int> runs = 0;
  const auto where = [&] {
    ++runs;
    return std::this_thread::get_id();
  };

  Ahead<ThreadId> early(where);
  waitForWorkAhead();
  EXPECT_NE(early.take(), std::this_thread::get_id());

  // While the thread is held, what is needed is done here, and what is dropped is never done.
  std::latch held(1);
  queueAhead([&] { held.wait(); });
  Ahead<ThreadId> needed(where);
  std::optional<Ahead<ThreadId>> dropped(where);
  EXPECT_EQ(needed.take(), std::this_thread::get_id());
  dropped.reset();
  // The held thread must be let go before the wait, which would otherwise never end.
  held.count_down();
  waitForWorkAhead();
  // One run each for early and needed.
  EXPECT_EQ(runs, 2);
}

TEST(AheadTest, WorkThatHasBegunIsWaitedFor) {
  std::latch begun(1);
  Ahead<int> slow([&] {
    begun.count_down();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 7;
  });
  begun.wait();
  EXPECT_EQ(slow.take(), 7);
}

}  // namespace
}  // namespace sb
