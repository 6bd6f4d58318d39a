/*
 * Works out how far a design size must be scaled to meet the window, first per axis, then as one
 * factor that covers the window or fits inside it. The node queries read the scene graph instead,
 * multiplying scales up through the parents.
 */
#include <algorithm>

#include "shell/router/screen_manager.h"

namespace sb {
namespace {

Vec2 scaleOnScreen(const Node* node) {
  Vec2 scale{1, 1};
  for (; node; node = node->getParent()) scale *= node->getScale();
  return scale;
}

}  // namespace

// The larger ratio covers the window and may crop: a 500 by 1000 design in a 1000 by 1500 window
// gives max(2, 1.5) = 2.
float ScreenManager::getScreenBigScale(Size design) {
  return std::max(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenSmallScale(Size design) {
  return std::min(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenFullScaleX(float designWidth) {
  return windowSize().width / designWidth;
}

float ScreenManager::getScreenFullScaleY(float designHeight) {
  return windowSize().height / designHeight;
}

Vec2 ScreenManager::getScreenStretch(Size design) {
  return {getScreenFullScaleX(design.width), getScreenFullScaleY(design.height)};
}

float ScreenManager::getScreenNodeScaleX(const Node* node) {
  return scaleOnScreen(node).x;
}

float ScreenManager::getScreenNodeScaleY(const Node* node) {
  return scaleOnScreen(node).y;
}

// The node's own visible flag is not consulted, so a caller that cares must test it too. A node
// without a parent counts as visible.
bool ScreenManager::getScreenNodeVisible(const Node* node) {
  return !node->getParent() || node->getParent()->isShown();
}

}  // namespace sb
