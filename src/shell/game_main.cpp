/*
 * Seeds chance, names the resource folders and starts an empty scene, then reads the settings and
 * hangs the root layers on it.
 */
#include "shell/game_main.h"

#include <ctime>

#include "engine/core/random.h"
#include "engine/director.h"
#include "engine/storage/files.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/layers/button_layer.h"
#include "shell/layers/effect_layer.h"
#include "shell/layers/main_layer.h"
#include "shell/layers/ui_layer.h"
#include "shell/state/local_manager.h"

namespace sb {

void GameMain::onRun(std::optional<std::uint32_t> seed) {
  // The same seed gives the same run of chance; without one, each second starts another.
  seedRandom(seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
  for (const char* folder : {"common", "sound", "particle"}) Files::getInstance().addSearchPath(folder);

  const auto scene = make<Node>();
  Director::getInstance()->runScene(scene);
  // Before the layers: the button bar shows the sound switch as it finds it.
  LocalManager::readLocal();

  // The order of adding is the stacking order, from the main layer at the bottom to the effect
  // layer on top.
  scene->addChild(Ref<Node>(MainLayer::getInstance()));
  scene->addChild(Ref<Node>(ButtonLayer::getInstance()));
  scene->addChild(Ref<Node>(UiLayer::getInstance()));
  scene->addChild(Ref<Node>(EffectLayer::getInstance()));
  SDKManager::getInstance()->addBannerBackdrop();
}

}  // namespace sb
