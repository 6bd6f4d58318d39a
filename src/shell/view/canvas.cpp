/*
 * Derives two layout measures from the director's window size, one from its safe area, one from
 * the small screen scale.
 */
#include "shell/view/canvas.h"

#include "shell/router/screen_manager.h"

namespace sb {

float unsafeTopStrip() {
  return windowSize().height - Director::getInstance()->getSafeArea().top;
}

Size windowInDesignPoints() {
  const float scale = ScreenManager::getScreenSmallScale();
  return {windowSize().width / scale, windowSize().height / scale};
}

}  // namespace sb
