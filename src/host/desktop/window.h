#pragma once

#include "engine/input/touch.h"
#include "engine/render/gl_context.h"
#include "engine/render/viewport.h"
#include "host/common/runtime.h"

union SDL_Event;

namespace sb {

/// The game's window on a desktop. The mouse or a touch screen is the finger, Escape is the back key, and minimising
/// sends the game to the background. The window may take any size; the game keeps its own and is scaled to fit.
class Window {
 public:
  /// Throws std::runtime_error when there is no display.
  explicit Window(Size points);

  /// Runs the frame loop until the window is closed.
  void run(Runtime& game);
  void close() { open_ = false; }

 private:
  void handle(const SDL_Event& event, Runtime& game);
  /// `place` is in shares of the window, from its top-left corner.
  void touch(TouchPhase phase, int finger, Vec2 place) const;
  Vec2 placeOfPointer(int x, int y) const;
  Viewport viewport() const;

  Size points_;
  GlContext context_;
  bool open_ = true;
};

}  // namespace sb
