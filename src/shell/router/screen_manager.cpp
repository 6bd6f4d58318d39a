#include "shell/router/screen_manager.h"

#include <utility>
#include <vector>

#include "engine/render/texture_cache.h"
#include "shell/ads/rating_dialog.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/hooks.h"
#include "shell/layers/button_layer.h"
#include "shell/layers/effect_layer.h"
#include "shell/layers/main_layer.h"
#include "shell/layers/ui_layer.h"
#include "shell/router/loading_view.h"
#include "shell/screens/home_view.h"
#include "shell/screens/logo_view.h"
#include "shell/screens/map_view.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

// The steps of a change, in seconds from its start.
constexpr float kLookCaptured = 0.4f;
constexpr float kAdAsked = 0.5f;
constexpr float kOldScreenGoes = 0.6f;
constexpr float kCachePurged = 1.0f;
constexpr float kNewScreenComes = 1.5f;
constexpr float kCurtainOpens = 1.7f;

constexpr int kCurtainZ = 200;

constexpr std::string_view kMusic = "sound/bg.mp3";
constexpr std::string_view kWeddingMusic = "sound/Velmora/bg_jiehun.mp3";

void captureLook(Node* screen, int picture) {
  if (!screen || screen != MainLayer::getInstance()->getUINode() || !hooks().captureLook) return;
  Node* curtain = EffectLayer::getInstance()->getChildByName(kCurtainName);
  if (curtain) curtain->setVisible(false);
  hooks().captureLook(*screen, picture);
  if (curtain) curtain->setVisible(true);
}

void scheduleLookCapture(CURRENTSCENE leaving) {
  if (leaving != CURRENTSCENE::Makeup && leaving != CURRENTSCENE::Gown) return;
  const int picture = leaving == CURRENTSCENE::Makeup ? DataManager::kFacePicture : DataManager::kGownPicture;
  const Weak<Node> screen = MainLayer::getInstance()->getUINode();
  // The scene keeps the time, because a dialogue may have paused the screen.
  runningScene()->run(after(kLookCaptured, [screen, picture] { captureLook(screen, picture); }));
}

void removeScreen() {
  MainLayer* layer = MainLayer::getInstance();
  layer->removeAllChildren();
  layer->setUINode(nullptr);
  // A dialogue that paused the layer has gone with its screen, and cannot resume it any more.
  layer->resume();
}

/// The typewriter types into the screen that is going.
void stopTypewriter() {
  runningScene()->stopAction(kTypewriterActionTag);
}

// The old screen ran on under the curtain, and what it put on the effect layer meanwhile, a hint hand or a burst, must
// not be left over the new one.
void clearEffectsButCurtain() {
  for (const Ref<Node>& effect : std::vector(EffectLayer::getInstance()->getChildren())) {
    if (effect->getName() != kCurtainName) effect->removeFromParent();
  }
}

void clearBehindCurtain() {
  stopTypewriter();
  UiLayer::getInstance()->removeAllChildren();
  clearEffectsButCurtain();
  removeScreen();
  sounds().stopAllEffect();
}

void startMusic(CURRENTSCENE scene) {
  if (scene == CURRENTSCENE::Logo) return;
  if (scene != CURRENTSCENE::Home || playThrough().getFirstHome()) sounds().stopBgSound();
  sounds().playBgSound(scene == CURRENTSCENE::Wedding ? kWeddingMusic : kMusic);
}

Ref<Node> buildScreen(CURRENTSCENE scene) {
  switch (scene) {
    case CURRENTSCENE::Logo:
      return create<LogoView>();
    case CURRENTSCENE::Home:
      if (!playThrough().getFirstHome()) {
        SDKManager::getInstance()->onAllInit();
        playThrough().setFirstHome(true);
      }
      return create<HomeView>();
    case CURRENTSCENE::Map:
      PingFenManager::getInstance()->check_add_pingfen();
      return create<MapView>();
    default:
      return buildView(hooks().screens[scene]);
  }
}

}  // namespace

void ScreenManager::changeScene(CURRENTSCENE scene, bool withLoading) {
  RewardVideoManager::getInstance()->setOpenLock(nullptr);
  SDKManager::getInstance()->hideBanner();
  if (std::exchange(arrived_, false)) scheduleLookCapture(currentScene);
  topInset = unsafeTopStrip();
  currentScene = scene;
  runningScene()->run(after(kAdAsked, [] { SDKManager::getInstance()->showChaYeAds(); }));
  ButtonLayer::getInstance()->setNextVisible(false, true);
  // An earlier curtain goes too, and with it the rest of its change.
  EffectLayer::getInstance()->removeAllChildren();

  if (withLoading) {
    changeUnderCurtain();
  } else {
    stopTypewriter();
    removeScreen();
    loadingCallBack();
  }
}

void ScreenManager::changeUnderCurtain() {
  LoadingView* curtain = EffectLayer::getInstance()->addChild(make<LoadingView>(), kCurtainZ);
  curtain->run(after(kOldScreenGoes, clearBehindCurtain));
  curtain->run(after(kCachePurged, [] { TextureCache::getInstance().purge(); }));
  curtain->run(after(kNewScreenComes, [this] { loadingCallBack(); }));
  curtain->run(after(kCurtainOpens, [curtain] { curtain->onClear(); }));
}

void ScreenManager::loadingCallBack() {
  arrived_ = true;
  startMusic(currentScene);
  ButtonLayer::getInstance()->changeScene();
  playThrough().setBannerClose(false);
  SDKManager::getInstance()->showBanner();
  MainLayer::getInstance()->addUINode(buildScreen(currentScene));
}

}  // namespace sb
