#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "appwall/app_list.h"

namespace sb {

/// Every app that a list keeps costs an icon in memory, so a list keeps no more; installed apps are not kept.
inline constexpr std::size_t kMostAppsInList = 120;

/// One of the web service's lists of apps, with their icons. A request that fails is sent again, after longer and
/// longer pauses and then once a minute, until it succeeds or fails for good. Once the list is received, its records
/// stay where they are.
class AppFeed {
 public:
  /// `word` names the list in the log, `type` at the service.
  AppFeed(std::string_view word, int type) : word_(word), type_(type) {}

  /// Asks for the list, unless that has been done. `onAnswer` is handed all that it names, installed apps too.
  void request(std::function<void(const std::vector<APP_TYPE>&)> onAnswer);
  /// An answer has named at least one app, if only an installed one.
  bool isReceived() const { return received_; }

  int size() const { return static_cast<int>(apps_.size()); }
  const APP_TYPE& operator[](int index) const { return apps_[index]; }
  /// The first app of that name, or null.
  const APP_TYPE* findByName(std::string_view name) const;

  /// Asks for the icon of an app, unless that has been done. It is kept at the size of the largest place where it is
  /// drawn. One that does not decode, fails for good or fails its early tries becomes a neutral picture; the last is
  /// still asked for, and replaced when it comes.
  void addPngHttp(int index);
  /// Asks for the last icon that is still missing; false when none is.
  bool requestMissingIcon();

 private:
  void add(const APP_TYPE& app);
  /// Gives the apps of that name their icon; `body` is null if it failed for good or for now.
  void onResponseCallbackApp(std::string_view name, const std::string* body);

  std::string_view word_;
  int type_;
  bool requested_ = false;
  bool received_ = false;
  std::vector<APP_TYPE> apps_;
  /// By name: apps of one name share their icon.
  std::set<std::string> iconTagsSent_;
};

/// Whether the phone has reported the app's package.
bool isInstalled(const APP_TYPE& app);

}  // namespace sb
