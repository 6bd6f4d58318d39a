/*
 * Photographs a node on a canvas the size of the window, saves that as a PNG with four settings,
 * and later shows the PNG on a sprite. The index is part of the file name and of each settings
 * key, so the face and the gown keep separate records. What capture measures is what restoreOnto
 * needs to place and scale the picture.
 */
#include "look/kept_picture.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/render/texture_cache.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "shell/router/screen_manager.h"
#include "shell/state/data_manager.h"

namespace sb {

// The constructor is private, so callers get an instance only for a valid index, and nodeName may
// take whatever is not the face for the gown.
std::optional<KeptPicture> KeptPicture::numbered(int index) {
  if (index != DataManager::kFacePicture && index != DataManager::kGownPicture) return std::nullopt;
  return KeptPicture(index);
}

std::string_view KeptPicture::nodeName() const {
  return index_ == DataManager::kFacePicture ? "face" : "hunsha";
}

void KeptPicture::capture(Node* node) const {
  if (!node) return;
  playThrough().onClearSaveFaceMUVGAME(index_);
  const Size window = windowSize();
  const auto canvas = make<RenderTexture>(window);
  canvas->capture(*node);
  // A local copy is changed, so the new entry counts only once the whole set is handed back.
  DataManager::LookPictures pictures = playThrough().getSaveFaceMUVGAME();
  pictures[index_] = canvas;
  playThrough().setSaveFaceMUVGAME(pictures);

  // If the file cannot be replaced, the old one must keep the numbers that belong to it.
  if (!canvas->savePng(path())) return;
  Settings& settings = Settings::getInstance();
  // The picture covers the window, so the node's share of it serves as the anchor: x 320 in a
  // window 640 wide gives 0.5.
  settings.setFloat(key("AnchX"), node->getWorldPosition().x / window.width);
  settings.setFloat(key("AnchY"), node->getWorldPosition().y / window.height);
  settings.setFloat(key("SizeX"), node->getContentSize().width * ScreenManager::getScreenNodeScaleX(node));
  settings.setFloat(key("SizeY"), node->getContentSize().height * ScreenManager::getScreenNodeScaleY(node));
}

bool KeptPicture::restoreOnto(Sprite* target) const {
  if (!target || !Files::getInstance().exists(path())) return false;
  const Settings& settings = Settings::getInstance();
  const float capturedWidth = settings.getFloat(key("SizeX"));
  // The width is a divisor below, so a missing, zero or damaged value has to end here.
  if (!std::isfinite(capturedWidth) || capturedWidth <= 0) return false;
  // Decoded here rather than when first drawn, so that damaged pixels leave the target as it is.
  const Ref<Texture> picture = TextureCache::getInstance().get(path());
  if (!picture || !picture->decode()) return false;

  target->removeAllChildren();
  // Needs the width from before the picture changes. A target 400 wide at scale 0.5 shows 200;
  // with a captured width of 250 the new scale is 0.8, and the node again shows 200 wide.
  target->setScale(target->getContentSize().width * target->getScale().x / capturedWidth);
  target->setPicture(path());
  target->setAnchor({settings.getFloat(key("AnchX")), settings.getFloat(key("AnchY"))});
  return true;
}

std::string KeptPicture::path() const {
  return Files::getInstance().writablePath(fmt::format("face{}.png", index_));
}

std::string KeptPicture::key(std::string_view word) const {
  return fmt::format("{}{}", word, index_);
}

}  // namespace sb
