#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace sb {

/// What a phone would put over the game, as the desktop shows it: a notice for a page, a card for a video, a
/// placeholder for a banner. It lies in front of everything else in the running scene.
class Overlay : public Node {
 public:
  /// Replaces the notice before it, takes no touch, and goes by itself.
  void showNotice(std::string_view words);
  /// Takes every touch until it has run its two seconds.
  void playVideo(std::string_view words, std::function<void()> onEnd);
  void showBanner(int height, std::string_view words);
  void hideBanner();
};

}  // namespace sb
