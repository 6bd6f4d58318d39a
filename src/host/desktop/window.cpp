/*
 * Runs the desktop's frame loop and turns SDL events into touches, back keys and background
 * changes. Each turn empties the event queue, advances the director by the time passed, and draws
 * only if that had an effect. Positions travel as shares of the window and become surface pixels
 * just before they reach the game.
 */
#include "host/desktop/window.h"

#include <SDL.h>

#include <chrono>
#include <utility>

#include "engine/director.h"
#include "host/common/surface_touch.h"

namespace sb {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMouseFinger = -1;

// Called while `context_` is being initialised, so the hints are set before the window exists.
GlContext::Options windowOptions(Size points) {
  // A touch screen's fingers arrive as themselves, not once more as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Otherwise the click that brings the window to the front would be swallowed and not reach the
  // game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  return {.title = "Something Blue",
          .width = static_cast<int>(points.width),
          .height = static_cast<int>(points.height),
          .format = Runtime::surfaceFormat()};
}

TouchPhase phaseOfFinger(Uint32 eventType) {
  if (eventType == SDL_FINGERDOWN) return TouchPhase::Began;
  return eventType == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

Window::Window(Size points) : points_(points), context_(windowOptions(points)) {}

void Window::run(Runtime& game) {
  Clock::time_point last = Clock::now();
  while (open_) {
    if (game.isInBackground()) {
      // Sleeps until something happens instead of spinning. Null leaves the event in the queue for
      // the loop below, and resetting `last` keeps the time asleep out of the game's time.
      SDL_WaitEvent(nullptr);
      last = Clock::now();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, game);

    const Clock::time_point now = Clock::now();
    // `exchange` stores the new time and gives the old one, so each stretch counts once, also in
    // turns that draw nothing.
    const std::chrono::duration<double> passed = now - std::exchange(last, now);
    if (Director::getInstance()->advance(passed.count()) == 0) {
      // Nothing new to show; the short sleep keeps the loop from using up a processor core.
      SDL_Delay(1);
      continue;
    }
    game.draw(viewport());
    context_.present();
  }
}

void Window::handle(const SDL_Event& event, Runtime& game) {
  switch (event.type) {
    case SDL_QUIT:
      // Only clears the flag, so `run` still finishes the current turn.
      close();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, kMouseFinger,
            placeOfPointer(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Moving without the left button held is hovering, which a finger can't do.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
      touch(TouchPhase::Moved, kMouseFinger, placeOfPointer(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL gives finger positions as shares from 0 to 1 already, unlike those of the mouse.
      touch(phaseOfFinger(event.type), static_cast<int>(event.tfinger.fingerId), {event.tfinger.x, event.tfinger.y});
      break;
    case SDL_KEYUP:
      // On release, since a held key repeats its key-down events.
      if (event.key.keysym.sym == SDLK_ESCAPE) Director::getInstance()->keyReleased(Key::Back);
      break;
    case SDL_WINDOWEVENT:
      // Asks for the present state at any window event, which covers both minimising and
      // restoring.
      game.setInBackground(SDL_GetWindowFlags(context_.window()) & SDL_WINDOW_MINIMIZED);
      break;
  }
}

void Window::touch(TouchPhase phase, int finger, Vec2 place) const {
  const PixelRect surface = context_.surface();
  // The surface may have more pixels than the window has units: a click at 340 of 680 is 0.5,
  // which is pixel 680 on a surface 1360 wide.
  touchSurface(viewport(), phase, finger, place * Vec2(surface.width, surface.height));
}

Vec2 Window::placeOfPointer(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(context_.window(), &width, &height);
  return Vec2(x, y) / Vec2(width, height);
}

Viewport Window::viewport() const {
  const PixelRect surface = context_.surface();
  return {points_, surface.width, surface.height};
}

}  // namespace sb
