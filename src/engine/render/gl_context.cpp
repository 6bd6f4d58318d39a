#include "engine/render/gl_context.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace sb {
namespace {

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void startVideo(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself SDL falls back on a driver that shows nothing, and Wayland complains aloud if it lacks its folder.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
}

void request(const SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alphaBits);
  // Nothing is drawn with depth or stencil, and merely having them makes a software driver several times slower.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

// A window shrinks, keeping its shape, until the display has room for it and its title bar.
SDL_Point fittedSize(const GlContext::Options& options) {
  constexpr double kLargestShare = 0.92;
  double scale = 1;
  if (SDL_Rect room; !options.offscreen && SDL_GetDisplayUsableBounds(0, &room) == 0) {
    scale = std::min({scale, kLargestShare * room.w / options.width, kLargestShare * room.h / options.height});
  }
  return {static_cast<int>(options.width * scale), static_cast<int>(options.height * scale)};
}

}  // namespace

GlContext::GlContext(const Options& options)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  startVideo(options.offscreen);
  request(options.format);
  const Uint32 kind = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  const SDL_Point size = fittedSize(options);
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | kind));
  if (!window_) fail("cannot open a window");
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) fail("cannot start OpenGL ES 2.0");
  // Not every driver can wait for the display, so the frame loop keeps its own time as well.
  if (!options.offscreen) SDL_GL_SetSwapInterval(1);
}

PixelRect GlContext::surface() const {
  PixelRect surface;
  SDL_GL_GetDrawableSize(window_.get(), &surface.width, &surface.height);
  return surface;
}

void GlContext::present() {
  SDL_GL_SwapWindow(window_.get());
}

}  // namespace sb
