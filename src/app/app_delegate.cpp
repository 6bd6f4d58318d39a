/*
 * Brings the game up for a host and passes on its moves between background and foreground. `start`
 * stores the delegate, and its `launch` sets the frame rate, the service address and the hooks
 * before anything is shown. Without recorded consent a dialog takes the place of the logo screen,
 * and it is put up afresh on every return to the foreground until consent is there.
 */
#include "app/app_delegate.h"

#include <memory>

#include "app/wiring.h"
#include "engine/core/log.h"
#include "engine/director.h"
#include "engine/net/http_client.h"
#include "shell/ads/consent_dialog.h"
#include "shell/bridge/web_service.h"
#include "shell/game_main.h"
#include "shell/layers/main_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/state/local_manager.h"

namespace sb {
namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr std::string_view kLaunchReportPath = "/port/api/setIp?app_id=212";

std::unique_ptr<AppDelegate> delegate;

/// Puts up a fresh consent dialog, in place of any before it.
void askForConsent() {
  MainLayer* layer = MainLayer::getInstance();
  if (Node* dialog = layer->getUINode()) dialog->removeFromParent();
  layer->addUINode(create<YinSiView>());
}

}  // namespace

AppDelegate& AppDelegate::start(LaunchSettings settings) {
  logLine("main: starting");
  // A second `start` destroys the delegate before it, so pointers and references from earlier
  // calls must not be kept across it.
  delegate = std::make_unique<AppDelegate>(std::move(settings));
  return *delegate;
}

AppDelegate* AppDelegate::getInstance() {
  return delegate.get();
}

bool AppDelegate::launch() {
  Director::getInstance()->setFrameInterval(kFrameInterval);
  setWebServiceAddress(settings_.serviceAddress);
  wire(hooks());
  GameMain::onRun(settings_.seed);

  if (LocalManager::hasConsent()) {
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Logo, false);
  } else {
    askForConsent();
  }
  HttpClient::getInstance().send({.method = HttpRequest::Method::Post, .url = webServiceUrl(kLaunchReportPath)});
  return true;
}

void AppDelegate::enterBackground() {
  Director::getInstance()->stopAnimation();
}

void AppDelegate::enterForeground() {
  Director::getInstance()->startAnimation();
  if (!LocalManager::hasConsent()) askForConsent();
}

}  // namespace sb
