/*
 * Captures the two screen layers into one reused texture and saves it for the gallery. printScreen
 * must come before savePrintScreen, which has no texture to write until then.
 */
#include "look/show/screenshot.h"

#include "engine/action/actions.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/layers/main_layer.h"
#include "shell/layers/ui_layer.h"
#include "shell/view/canvas.h"

namespace sb {
namespace {

constexpr float kSecondsBeforeTelling = 0.3f;

}  // namespace

Ref<RenderTexture> PrintScreenManager::printScreen() {
  // A new capture makes the earlier file out of date, so the next save has to write again.
  isSaved_ = false;
  if (!renderTexture_) renderTexture_ = make<RenderTexture>(windowSize());
  renderTexture_->capture(*MainLayer::getInstance());
  renderTexture_->capture(*UiLayer::getInstance());
  return renderTexture_;
}

void PrintScreenManager::savePrintScreen() {
  // Once saved, a repeated call skips the writing but still tells the phone.
  isSaved_ = isSaved_ || writeFile();
  if (isSaved_) runningScene()->run(after(kSecondsBeforeTelling, [] { SDKManager::getInstance()->savePrintScreen(); }));
}

bool PrintScreenManager::writeFile() const {
  const std::optional<std::string> path = SDKManager::getInstance()->getSDPictures();
  return path && !path->empty() && renderTexture_->savePng(*path);
}

}  // namespace sb
