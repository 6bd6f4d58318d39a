/*
 * Fills slots as a chain of calls: getHttp looks again and again until all lists have come, then
 * each slot's icon starts the work on the next slot. The waits are actions on this node.
 */
#include "appwall/suggestions.h"

#include <algorithm>
#include <numeric>

#include "appwall/slots.h"
#include "engine/action/actions.h"
#include "engine/core/random.h"
#include "toolkit/level/staging.h"

namespace sb {

Suggestions::Suggestions(Plan plan) : plan_(std::move(plan)) {
  hideChildren(plan_.slots);
  getHttp();
}

void Suggestions::getHttp() {
  if (!std::ranges::all_of(plan_.feeds, &AppFeed::isReceived)) {
    return run(after(kListPollSeconds, [this] { getHttp(); }));
  }
  for (const AppFeed* feed : plan_.feeds) {
    std::vector<int>& free = freeIndex_[feed];
    free.resize(feed->size());
    std::iota(free.begin(), free.end(), 0);
  }
  addIcon(0);
}

std::optional<int> Suggestions::getSuiJiShu(const AppFeed& feed) {
  std::vector<int>& free = freeIndex_[&feed];
  if (free.empty()) return std::nullopt;
  // Picks a place in the list of free indices: with {0, 2, 5}, place 1 yields app 2 and leaves {0,
  // 5}.
  const auto drawn = free.begin() + randomBelow(static_cast<int>(free.size()));
  const int index = *drawn;
  free.erase(drawn);
  return index;
}

void Suggestions::addIcon(std::size_t slotIndex) {
  if (slotIndex == plan_.slots->getChildren().size()) return plan_.onFull();
  // With two lists, slot 0 uses the first and all later slots the second. The plan needs at least
  // one list, or the subtraction wraps round.
  AppFeed& feed = *plan_.feeds[std::min(slotIndex, plan_.feeds.size() - 1)];
  const std::optional<int> drawn = getSuiJiShu(feed);
  if (!drawn) return;
  plan_.onDrawn(slot(slotIndex), feed[*drawn]);
  addIcon(slotIndex, feed, *drawn);
}

void Suggestions::addIcon(std::size_t slotIndex, AppFeed& feed, int currentIndex) {
  // The drawn index is handed on through every wait, so a slow icon never costs a second draw.
  if (!feed[currentIndex].icon) {
    feed.addPngHttp(currentIndex);
    return run(after(plan_.iconPollSeconds, [=, this, &feed] { addIcon(slotIndex, feed, currentIndex); }));
  }
  plan_.onIcon(slot(slotIndex), feed[currentIndex]);
  addIcon(slotIndex + 1);
}

}  // namespace sb
