/*
 * Draws the cells for the "new" badges and joins the answers of the three app feeds. Each answer
 * goes through `onResponseCallback`, and once all three lists are received a ticker on the running
 * scene begins to ask for their icons.
 */
#include "appwall/app_manager.h"

#include <algorithm>
#include <optional>

#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "shell/state/data_manager.h"
#include "shell/view/canvas.h"

namespace sb {
namespace {

constexpr std::string_view kSelfRecommendPackage = "com.orvek.PebbleDanceGrove.Kestrix";
constexpr std::string_view kTickerName = "http_request_node";
constexpr float kTickSeconds = 0.02f;

constexpr int kFirstBadgeWithin = 6;
constexpr int kFewestAppsToSpaceBadges = 15;

/// Sorts the cells, and answers which of them is too near another.
std::optional<std::size_t> getNotGoodIndex(BadgeCells& cells) {
  std::ranges::sort(cells);
  for (std::size_t k = 0; k < cells.size(); ++k) logLine("AppList : Bottom_New[{}] = {}", k, cells[k]);
  for (std::size_t k = 0; k + 1 < cells.size(); ++k) {
    if (cells[k + 1] == cells[k]) return k;
    // In 2, 9, 10, 20, 31, 40 the answer is index 2, so the 10 is drawn again.
    if (cells[k + 1] == cells[k] + 1) return k + 1;
  }
  return std::nullopt;
}

}  // namespace

BadgeCells drawBadgeCells(int appCount) {
  BadgeCells cells{randomBelow(kFirstBadgeWithin)};
  if (appCount == 0) return cells;
  std::generate(cells.begin() + 1, cells.end(), [appCount] { return randomBelow(appCount); });
  // Six cells with no two adjacent need at least 11 places, as in 0, 2, 4, 6, 8, 10; with fewer,
  // the loop below could never end.
  if (appCount < kFewestAppsToSpaceBadges) return cells;
  while (const std::optional<std::size_t> crowded = getNotGoodIndex(cells)) {
    cells[*crowded] = randomBelow(appCount);
    logLine("AppList : while (true)");
  }
  return cells;
}

AppManager::AppManager() : badgeRow_(randomBelow(kBadgeRows)) {}

void AppManager::request(AppFeed& feed) {
  feed.request([this, &feed](const std::vector<APP_TYPE>& listed) { onResponseCallback(feed, listed); });
}

void AppManager::onResponseCallback(const AppFeed& feed, const std::vector<APP_TYPE>& listed) {
  for (const APP_TYPE& app : listed) {
    // Searched in the full answer, since a feed does not keep installed apps.
    if (app.package != kSelfRecommendPackage || !isInstalled(app)) continue;
    selfRecommend_ = app.is_recommend;
    logLine("AppList : selfRecommend = {:d}", selfRecommend_);
  }
  if (&feed == &huobaoApps) bottomNew_ = drawBadgeCells(feed.size());
  // A feed answers at most once, so this holds only on the last of the three answers and starts
  // one ticker. An empty list does not count as received.
  if (tuichuApps.isReceived() && xinApps.isReceived() && huobaoApps.isReceived()) {
    DataManager::getInstance()->setISAPPQUEST(true);
    startIconTicker();
  }
}

void AppManager::startIconTicker() {
  Node* ticker = runningScene()->addChild(make<Node>());
  ticker->setName(kTickerName);
  ticker->run(repeatForever(after(kTickSeconds, [this] {
    for (AppFeed* feed : {&tuichuApps, &xinApps, &huobaoApps}) {
      // This stays true while an icon is missing, even one already requested, so the later feeds
      // wait until this one is complete.
      if (feed->requestMissingIcon()) return;
    }
  })));
}

}  // namespace sb
