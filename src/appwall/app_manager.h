#pragma once

#include <array>

#include "appwall/app_feed.h"
#include "shell/singleton.h"

namespace sb {

/// The cells of the wall's grid that carry the "new" badge.
using BadgeCells = std::array<int, 6>;

/// Draws the cells for a grid of so many apps: one among the first six and, given room, no two side by side.
BadgeCells drawBadgeCells(int appCount);

/// Holds the three lists of promoted apps for the views to read. Once all are there, it fetches their icons in the
/// background, one at a time.
class AppManager : public Singleton<AppManager> {
 public:
  static constexpr int kBadgeRows = 6;

  AppManager();

  // Each asks for its list, unless that has been done. The phone must have named its installed apps.

  void addXinAppHttp() { request(xinApps); }
  void addHuoBaoAppHttp() { request(huobaoApps); }
  void addTuiChuAppHttp() { request(tuichuApps); }

  /// Whether a recommended app may be downloaded directly.
  bool selfRecommend() const { return selfRecommend_; }
  /// Which of the wall's patterns of badges its strip of new apps has in this run.
  int badgeRow() const { return badgeRow_; }
  const BadgeCells& Bottom_New() const { return bottomNew_; }

  /// True until a wall has closed.
  bool getisFirst() const { return isFirst_; }
  void setisFirst(bool isFirst) { isFirst_ = isFirst; }

  /// Suggested by the exit dialog.
  AppFeed tuichuApps{"tuichu", 1};
  /// New apps.
  AppFeed xinApps{"xin", 2};
  /// Popular apps.
  AppFeed huobaoApps{"huobao", 5};

 private:
  void request(AppFeed& feed);
  void onResponseCallback(const AppFeed& feed, const std::vector<APP_TYPE>& listed);
  void startIconTicker();

  bool selfRecommend_ = true;
  int badgeRow_;
  BadgeCells bottomNew_{1, 6, 10, 20, 30, 40};
  bool isFirst_ = true;
};

}  // namespace sb
