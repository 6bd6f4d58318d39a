#pragma once

#include "engine/director.h"

namespace sb {

/// What screens, levels and the button bar are laid out for.
inline constexpr Size kDesignSize{680, 1210};
/// What the service panels and the logo's backdrop are laid out for.
inline constexpr Size kPanelDesignSize{680, 1024};

inline Size windowSize() {
  return Director::getInstance()->getWindowSize();
}

inline Vec2 windowCenter() {
  return windowSize().center();
}

/// The one scene of the whole run, parent of the root layers.
inline Node* runningScene() {
  return Director::getInstance()->getRunningScene();
}

/// The height of the strip at the top of the window that a notch may cover.
float unsafeTopStrip();

/// The window measured in design points: an offset that takes anything in a fitted screen out of sight.
Size windowInDesignPoints();

}  // namespace sb
