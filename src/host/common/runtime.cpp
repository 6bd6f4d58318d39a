/*
 * Brings the game up from a setup and passes frames and background changes on to it. The
 * constructor checks the setup before it touches any shared object, then sets the folders, the
 * window and the host, and launches last, so that the game finds them in place.
 */
#include "host/common/runtime.h"

#include <stdexcept>

#include "app/app_delegate.h"
#include "engine/audio/audio.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "shell/bridge/host.h"

namespace sb {

SurfaceFormat Runtime::surfaceFormat() {
  constexpr SurfaceAttributes kBits = AppDelegate::kSurface;
  return {kBits.red, kBits.green, kBits.blue, kBits.alpha, kBits.depth, kBits.stencil, kBits.samples};
}

Runtime::Runtime(const Setup& setup, Host& host) {
  Rect safeArea = Rect::of(setup.window);
  safeArea.top -= static_cast<float>(setup.inset);
  // A window 1210 high with an inset of 40 keeps a safe area up to 1170. An inset as high as the
  // window leaves nothing and is refused.
  if (setup.inset < 0 || safeArea.isEmpty()) throw std::runtime_error("the window has no room for the game");
  if (!std::filesystem::is_directory(setup.resources)) {
    throw std::runtime_error("no resources folder at " + setup.resources.string());
  }
  // create_directories also returns false for a folder that is already there, so only the error
  // code tells a failure.
  if (std::error_code error; !std::filesystem::create_directories(setup.data, error) && error) {
    throw std::runtime_error("cannot use the data folder " + setup.data.string() + ": " + error.message());
  }

  Files::getInstance().setResourceRoot(setup.resources);
  Files::getInstance().setWritableFolder(setup.data);
  Director::getInstance()->setWindow(setup.window, safeArea);
  // Only the address is handed over, so the host must outlive this object, whose destructor
  // withdraws it.
  Host::install(&host);
  AppDelegate::start({.serviceAddress = setup.service, .seed = setup.seed}).launch();
}

Runtime::~Runtime() {
  Host::install(nullptr);
}

void Runtime::draw(const Viewport& viewport) {
  Renderer& renderer = Renderer::getInstance();
  renderer.beginFrame(viewport);
  Director::getInstance()->draw(renderer);
  renderer.endFrame();
}

void Runtime::setInBackground(bool inBackground) {
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  inBackground ? AppDelegate::getInstance()->enterBackground() : AppDelegate::getInstance()->enterForeground();
  Audio::getInstance().setPaused(inBackground);
}

}  // namespace sb
