/*
 * Runs one game off screen and moves it on a frame at a time. Each input method hands its event on
 * and then calls frame(), while requestScene and draw let no frame pass. The frame limit, the wait
 * for requests, the timing and the work between frames all meet in frame(). Game time is derived
 * from its counter, so it does not depend on how fast the machine is.
 */
#include "player/game.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/director.h"
#include "engine/net/http_client.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "player/sight.h"
#include "shell/router/screen_manager.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWaitForRequests = std::chrono::seconds(2);
// The order matters: the index plus one is the building's number, so scene 11, at index 2, belongs
// to building 3.
constexpr std::array kLevelOfBuilding = {6, 7, 11, 12, 13, 14};

// Derives from nothing, so an activity that catches std::exception does not swallow it on its way
// to limitTo.
struct TimeIsUp {};

// Never closed, because the singletons keep their textures until the process ends.
GlContext& openSurface(Size size) {
  // Made by the first call; later calls get the same context, whatever size they pass.
  static auto* const context = new GlContext({.width = static_cast<int>(size.width),
                                              .height = static_cast<int>(size.height),
                                              .offscreen = true,
                                              .format = Runtime::surfaceFormat()});
  return *context;
}

}  // namespace

// Members are initialised in the order of the header: folder_ comes first because withDefaults
// reads it, and setup_ must be complete before the context and the host take their options from
// it.
Game::Game(Setup setup)
    : setup_(withDefaults(std::move(setup))),
      context_(openSurface(options().size)),
      audio_(SilentAudio::install()),
      host_(options(), setup_.manual) {
  if (setup_.agreed) {
    Files::getInstance().setWritableFolder(options().data);
    Settings::getInstance().setBool("yinsi_agree", true);
  }
  runtime_.emplace(host_.setup(), host_);
  if (!setup_.manual) host_.onLaunched();
}

Game::Setup Game::withDefaults(Setup setup) const {
  Options& options = setup.options;
  if (options.data.empty()) options.data = folder_ / "data";
  if (options.pictures.empty()) options.pictures = folder_ / "pictures";
  if (!options.seed) options.seed = 1;
  return setup;
}

void Game::frame() {
  // Checked before counting, so a limit of 3 lets three frames through and the fourth call throws.
  // Without a limit the optional is empty and equals no number.
  if (frames_ == lastFrameAllowed_) throw TimeIsUp{};
  ++frames_;
  // A background frame still counts towards the limit and the clock, but steps nothing and records
  // no time.
  if (isInBackground()) return;
  HttpClient::getInstance().awaitNewRequests(kWaitForRequests);
  // Started after the wait, so that waiting for requests is not charged to the frame.
  const Clock::time_point start = Clock::now();
  Director::getInstance()->step();
  if (setup_.drawEveryFrame) draw();
  stats_.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  if (betweenFrames_) betweenFrames_();
}

void Game::wait(double seconds) {
  for (long left = std::lround(seconds / Director::getInstance()->getFrameInterval()); left > 0; --left) frame();
}

double Game::seconds() const {
  return static_cast<double>(frames_) * Director::getInstance()->getFrameInterval();
}

bool Game::limitTo(long frames, const std::function<void()>& activity) {
  lastFrameAllowed_ = frames_ + frames;
  // A scope guard: its deleter only clears the limit and does not delete the game, so the limit is
  // lifted even when the activity throws something else.
  const std::unique_ptr<Game, decltype([](Game* game) { game->lastFrameAllowed_.reset(); })> lifted(this);
  try {
    activity();
    return true;
  } catch (const TimeIsUp&) {
    return false;
  }
}

void Game::touch(TouchPhase phase, Vec2 point, int finger) {
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    fingers_.erase(finger);
  } else if (phase == TouchPhase::Began || fingers_.contains(finger)) {
    fingers_[finger] = point;
  }
  Director::getInstance()->touch(phase, finger, point);
  frame();
}

void Game::cancelFingers() {
  // Walks over a copy, since each cancel erases its finger from fingers_.
  for (const auto& [finger, point] : std::map(fingers_)) touch(TouchPhase::Cancelled, point, finger);
}

void Game::back() {
  Director::getInstance()->keyReleased(Key::Back);
  frame();
}

void Game::setInBackground(bool inBackground) {
  runtime_->setInBackground(inBackground);
  frame();
}

int Game::scene() const {
  return static_cast<int>(ScreenManager::getInstance()->currentScene);
}

void Game::requestScene(int scene) {
  // A level's comic page is that of the building which the map last opened.
  if (const auto level = std::ranges::find(kLevelOfBuilding, scene); level != kLevelOfBuilding.end()) {
    DataManager::getInstance()->setLastRoomMUVGAME(static_cast<int>(level - kLevelOfBuilding.begin()) + 1);
  }
  ScreenManager::getInstance()->changeScene(static_cast<CURRENTSCENE>(scene), true);
}

void Game::open(int scene) {
  requestScene(scene);
  while (sight::isCurtainUp() && !isInBackground()) frame();
}

Game::FrameStats Game::takeFrameStats() {
  return std::exchange(stats_, {});
}

void Game::draw() {
  runtime_->draw(Viewport(options().size, context_.surface()));
  Renderer::getInstance().finish();
  stats_.mostDrawCalls = std::max(stats_.mostDrawCalls, Renderer::getInstance().drawCalls());
}

Image Game::screenshot() {
  draw();
  return Renderer::getInstance().readFrame();
}

double Game::FrameStats::percentile(int percent) const {
  if (milliseconds.empty()) return 0;
  std::vector<double> times = milliseconds;
  // Rounds the rank down: of 10 times, 95 percent gives index 9 * 95 / 100 = 8, the second
  // longest.
  const auto nth = times.begin() + (std::ssize(times) - 1) * percent / 100;
  std::ranges::nth_element(times, nth);
  return *nth;
}

}  // namespace sb
