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
  awaitLists();
}

void Suggestions::awaitLists() {
  if (!std::ranges::all_of(plan_.feeds, &AppFeed::isReceived)) {
    return run(after(kListPollSeconds, [this] { awaitLists(); }));
  }
  for (const AppFeed* feed : plan_.feeds) {
    std::vector<int>& free = freeIndex_[feed];
    free.resize(feed->size());
    std::iota(free.begin(), free.end(), 0);
  }
  fill(0);
}

void Suggestions::fill(std::size_t slotIndex) {
  if (slotIndex == plan_.slots->getChildren().size()) return plan_.onFull();
  AppFeed& feed = *plan_.feeds[std::min(slotIndex, plan_.feeds.size() - 1)];
  std::vector<int>& free = freeIndex_[&feed];
  if (free.empty()) return;

  const auto drawn = free.begin() + randomBelow(static_cast<int>(free.size()));
  const int appIndex = *drawn;
  free.erase(drawn);
  plan_.onDrawn(slot(slotIndex), feed[appIndex]);
  awaitIcon(slotIndex, feed, appIndex);
}

void Suggestions::awaitIcon(std::size_t slotIndex, AppFeed& feed, int appIndex) {
  if (!feed[appIndex].icon) {
    feed.addPngHttp(appIndex);
    return run(after(plan_.iconPollSeconds, [=, this, &feed] { awaitIcon(slotIndex, feed, appIndex); }));
  }
  plan_.onIcon(slot(slotIndex), feed[appIndex]);
  fill(slotIndex + 1);
}

}  // namespace sb
