#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"

struct SDL_Window;

namespace sb {

/// The bits of the drawing surface that the application asks for. A GlContext leaves out depth and stencil.
struct SurfaceFormat {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 0;
  int stencilBits = 0;
  int samples = 0;
};

/// An OpenGL ES 2.0 context with its surface, current from construction on. Textures belong to it, so a process has
/// one, made before anything is drawn. A host that brings its own context needs none.
class GlContext {
 public:
  struct Options {
    std::string title;
    int width = 1;
    int height = 1;
    /// An offscreen surface needs no display; otherwise it is a resizable window.
    bool offscreen = false;
    SurfaceFormat format;
  };

  /// Throws std::runtime_error, with one line that says why, when there is no display or no driver.
  explicit GlContext(const Options& options);

  SDL_Window* window() const { return window_.get(); }
  /// The whole surface, in pixels.
  PixelRect surface() const;
  /// Shows the frame that has been drawn.
  void present();

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace sb
