#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/silent_audio.h"
#include "engine/input/touch.h"
#include "engine/render/gl_context.h"
#include "host/common/runtime.h"
#include "host/desktop/options.h"
#include "player/recording_host.h"
#include "support/temporary_folder.h"

namespace sb {

/// The real game with its real resources and the desktop's stand-ins, with no window and on a clock that moves only
/// when told to. It draws only for a screenshot unless asked to. The managers are singletons: one Game to a process.
class Game {
 public:
  struct Setup {
    /// Folders that are left empty are temporary ones, and the seed is 1 unless given.
    Options options;
    /// Starts as if the player had agreed to the terms on an earlier day.
    bool agreed = true;
    /// The host records calls and sends no callback by itself.
    bool manual = false;
    bool drawEveryFrame = false;
  };

  /// What the frames since the last `takeFrameStats` cost.
  struct FrameStats {
    int mostDrawCalls = 0;
    std::vector<double> milliseconds;

    /// The time that this share of the frames stayed within; 0 when there were none.
    double percentile(int percent) const;
  };

  Game() : Game(Setup()) {}
  explicit Game(Setup setup);

  const Options& options() const { return setup_.options; }
  Rect window() const { return Rect::of(setup_.options.size); }

  // Time

  void frame();
  void wait(double seconds);
  /// Since the launch.
  double seconds() const;
  /// Breaks the activity off, wherever it is, once it has used that many frames. True if it ended by itself.
  bool limitTo(long frames, const std::function<void()>& activity);

  // Input: each event is followed by one frame.

  void touch(TouchPhase phase, Vec2 point, int finger = 0);
  /// Where each finger that is down is.
  const std::map<int, Vec2>& fingers() const { return fingers_; }
  void cancelFingers();
  void back();
  void setInBackground(bool inBackground);
  bool isInBackground() const { return runtime_->isInBackground(); }

  // Screens

  /// The router's scene id; 0 before the first.
  int scene() const;
  /// Asks the router for a scene, with the curtain. No frame passes.
  void requestScene(int scene);
  /// The same, and waits until the curtain has gone.
  void open(int scene);

  // What came out. The missing resources are in `takeMissing()`.

  /// The host's methods called since the last time, each with its argument after a space.
  std::vector<std::string> takeHostCalls() { return host_.takeCalls(); }
  SilentAudio& audio() { return audio_; }
  FrameStats takeFrameStats();
  /// Draws the window and waits until the driver has finished.
  void draw();
  Image screenshot();
  void setDrawEveryFrame(bool draw) { setup_.drawEveryFrame = draw; }
  /// Runs after every frame that is not spent in the background, outside the frame's time; none when empty.
  void setBetweenFrames(std::function<void()> work) { betweenFrames_ = std::move(work); }

 private:
  Setup withDefaults(Setup setup) const;

  TemporaryFolder folder_;
  Setup setup_;
  GlContext& context_;
  SilentAudio& audio_;
  RecordingHost host_;
  std::optional<Runtime> runtime_;
  long frames_ = 0;
  std::optional<long> lastFrameAllowed_;
  std::map<int, Vec2> fingers_;
  FrameStats stats_;
  std::function<void()> betweenFrames_;
};

}  // namespace sb
