#pragma once

#include <string_view>

#include "engine/widget/tiled_fade.h"

namespace sb {

/// The curtain's name among the children of the effect layer.
inline constexpr std::string_view kCurtainName = "loading";

// The logo, which the curtain shares with the logo screen.
inline constexpr std::string_view kLogoBackdrop = "loader/logo_bj.png";
inline constexpr std::string_view kLogoIcon = "loader/logo_icon.png";
inline constexpr Size kLogoIconDesignSize{680, 680};

/// The curtain that hides a change of screen. It fades in by itself and takes every touch until it is gone.
class LoadingView : public TiledFade {
 public:
  LoadingView();

  /// Dissolves in tiles, then leaves.
  void onClear();

 private:
  void fadeInPicture(std::string_view picture, Vec2 scale);
};

}  // namespace sb
