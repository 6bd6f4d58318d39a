#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/gl_context.h"
#include "engine/render/viewport.h"

namespace sb {

class Host;

/// The running game as every host sees it: launched once, then drawn, and sent to the background and back. Time and
/// input go straight to the Director.
class Runtime {
 public:
  struct Setup {
    std::filesystem::path resources;
    /// The writable folder.
    std::filesystem::path data;
    /// In points, for the whole run.
    Size window;
    /// The strip at the top that a notch covers.
    int inset = 0;
    /// The address of the web service.
    std::string service;
    /// Without one, every run is different.
    std::optional<std::uint32_t> seed;
  };

  /// What the game asks of the surface that it is drawn on.
  static SurfaceFormat surfaceFormat();

  /// Launches the game in the current OpenGL context. Throws std::runtime_error for a setup that cannot work.
  Runtime(const Setup& setup, Host& host);
  ~Runtime();

  void draw(const Viewport& viewport);

  bool isInBackground() const { return inBackground_; }
  /// Does nothing when the game is there already.
  void setInBackground(bool inBackground);

 private:
  bool inBackground_ = false;
};

}  // namespace sb
