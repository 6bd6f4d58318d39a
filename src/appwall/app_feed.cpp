#include "appwall/app_feed.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/render/texture_cache.h"
#include "shell/bridge/web_service.h"
#include "shell/state/data_manager.h"
#include "shell/view/canvas.h"

namespace sb {
namespace {

/// A phone that is offline at launch may come online at any time, so a failed request is sent again for the whole
/// run: soon at first, and then seldom enough to cost nothing.
constexpr float kEarlyRetrySeconds[] = {1, 2, 4, 8, 16};
constexpr std::size_t kEarlyTries = std::size(kEarlyRetrySeconds) + 1;
constexpr float kLateRetrySeconds = 60;
constexpr int kLongestIconSide = 512;
constexpr std::string_view kNeutralIcon = "apps/no_icon.png";

/// The frame of an icon is this many points of the panels' canvas at most, in every view.
constexpr float kLargestFramePoints = 140;
/// However wide the window, an icon keeps no more pixels a side, so that three full lists take under 100 MB; it is
/// then drawn a little larger than it is only in a window over 1,243 points wide.
constexpr int kMostIconPixels = 256;

float pauseAfter(std::size_t failures) {
  return failures < std::size(kEarlyRetrySeconds) ? kEarlyRetrySeconds[failures] : kLateRetrySeconds;
}

/// Sends the request until it succeeds or fails for good. `onDone` gets the body when it comes, and null when the
/// request fails for good, or once the early tries have failed, since the body may then be long in coming.
void fetch(const std::string& url, const std::function<void(const std::string*)>& onDone, std::size_t failures = 0) {
  const auto onResponse = [=](const HttpResponse& response) {
    if (response.succeeded) return onDone(&response.body);
    logLine("http fail: {}", response.error);
    if (response.permanent) return onDone(nullptr);
    // The body may be long in coming now; the caller makes do without it meanwhile.
    if (failures + 1 == kEarlyTries) onDone(nullptr);
    runningScene()->run(after(pauseAfter(failures), [=] { fetch(url, onDone, failures + 1); }));
  };
  HttpClient::getInstance().send({.url = url, .onResponse = onResponse});
}

/// Every view fits the panels' canvas into the window by its height or by its width, so none draws an icon wider than
/// this many window points; and on a phone a point is a pixel.
int largestIconPixels() {
  const int widest = static_cast<int>(std::ceil(kLargestFramePoints * windowSize().width / kPanelDesignSize.width));
  return std::min(widest, kMostIconPixels);
}

Ref<Texture> iconFrom(const std::string* body) {
  const std::optional<Image> image = body ? Image::decode(*body, kLongestIconSide) : std::nullopt;
  return image ? make<Texture>(image->shrunkToFit(largestIconPixels())) : TextureCache::getInstance().get(kNeutralIcon);
}

}  // namespace

bool isInstalled(const APP_TYPE& app) {
  return std::ranges::count(DataManager::getInstance()->getAppList(), app.package) > 0;
}

void AppFeed::request(std::function<void(const std::vector<APP_TYPE>&)> onAnswer) {
  if (requested_) return;
  requested_ = true;
  fetch(webServiceUrl(fmt::format("/port/api/appList?type={}", type_)), [this, onAnswer](const std::string* body) {
    if (!body) return;
    const std::vector<APP_TYPE> listed = parseAppList(*body);
    for (const APP_TYPE& app : listed) add(app);
    received_ = !listed.empty();
    onAnswer(listed);
  });
}

void AppFeed::add(const APP_TYPE& app) {
  if (isInstalled(app)) return logLine("AppList : package_name = {} is installed", app.package);
  logLine("AppList : package_name = {} is not installed", app.package);
  if (std::ranges::count(apps_, app.app_link, &APP_TYPE::app_link) > 0 || apps_.size() == kMostAppsInList) return;
  logLine("AppList : http_{}_app", word_);
  apps_.push_back(app);
  logLine("http {}_app name:{}\niamge:{}\nimage1:{}\nimage2:{}", word_, app.app_name, app.app_image, app.ac_image1,
          app.ac_image2);
}

const APP_TYPE* AppFeed::findByName(std::string_view name) const {
  const auto found = std::ranges::find(apps_, name, &APP_TYPE::app_name);
  return found == apps_.end() ? nullptr : &*found;
}

void AppFeed::addPngHttp(int index) {
  if (index < 0 || index >= size()) return;
  const APP_TYPE& app = apps_[index];
  if (!iconTagsSent_.insert(app.app_name).second) return;
  fetch(app.app_image, [this, name = app.app_name](const std::string* body) { onResponseCallbackApp(name, body); });
}

bool AppFeed::requestMissingIcon() {
  int index = size() - 1;
  while (index >= 0 && apps_[index].icon) --index;
  addPngHttp(index);
  return index >= 0;
}

void AppFeed::onResponseCallbackApp(std::string_view name, const std::string* body) {
  const Ref<Texture> icon = iconFrom(body);
  for (APP_TYPE& app : apps_) {
    if (app.app_name != name) continue;
    app.icon = icon;
    if (body) logLine("http png success");
  }
}

}  // namespace sb
