/*
 * Shows the rating button with a caption in the player's language and asks the SDK manager for the
 * rating page when a touch that began on it ends.
 */
#include "shell/ads/rate_button.h"

#include "engine/scene/sprite.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/language/language_manager.h"

namespace sb {

void RateUsView::onRun() {
  loadUI("rateus/rateus_shu.csb", ALIGNTYPE::BottomRight, SCALETYPE::FitWidth, kPanelDesignSize);
  auto* button = find<Sprite>(getUINode(), "common");
  const LANGUAGE_TYPE language = LanguageManager::getInstance()->getCurrentLanguage();
  // In a language other than these two the picture of the scene file stays.
  if (language == LANGUAGE_TYPE::Chinese) button->setPicture("rateus/pingjia_zhongwen.png");
  if (language == LANGUAGE_TYPE::English) button->setPicture("rateus/pingjia_yingwen.png");
}

bool RateUsView::onTouchBegan(const Touch& touch) {
  return getIsClickNode(find(getUINode(), "common"), touch.location);
}

void RateUsView::onTouchEnded(const Touch& /*touch*/) {
  // Needs no test of its own, because only touches that began on the button are claimed.
  SDKManager::getInstance()->onCommon();
}

}  // namespace sb
