#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace sb {

/// What a host decides about a run.
struct LaunchSettings {
  /// Where the maker's web service is, as in "https://example.org".
  std::string serviceAddress = {};
  /// Makes the run repeatable; without it chance starts from the clock.
  std::optional<std::uint32_t> seed = std::nullopt;
};

/// The drawing surface that the game asks for, in bits.
struct SurfaceAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 8;
  int depth = 24;
  int stencil = 8;
  int samples = 0;
};

/// The game as a host sees it. A host sets the window (`Director`), the folders (`Files`), the sound (`Audio`) and
/// itself (`Host`), calls `AppDelegate::start(settings).launch()`, and from then on drives the director.
class AppDelegate {
 public:
  static constexpr SurfaceAttributes kSurface{};

  /// Makes the delegate that the process holds, in place of any before it.
  static AppDelegate& start(LaunchSettings settings);
  /// Null before `start`.
  static AppDelegate* getInstance();

  explicit AppDelegate(LaunchSettings settings) : settings_(std::move(settings)) {}

  /// Builds the stage and shows the first screen; once per process. True when the game runs.
  bool launch();
  void enterBackground();
  void enterForeground();

 private:
  LaunchSettings settings_;
};

}  // namespace sb
