/*
 * Plays a screen as a loop of single moves: once the curtain is up, it looks up the script of the
 * current screen, then lets either an interruption or the script act, pauses, and asks again
 * whether the end has come. `clearTheWay` and `closeDialogs` use the same kind of handling without
 * a script, and the trips to another screen are built on them. A Stuck thrown in the loop is
 * caught in `playUntil`, which adds the scene and the step last given to `mark`.
 */
#include "player/player.h"

#include <fmt/core.h>

#include <algorithm>

#include "player/interruptions.h"

namespace sb {
namespace {

// Game time, many times what the longest level takes.
constexpr double kSecondsForAScreen = 900;
constexpr double kSecondsBetweenMoves = 0.1;
// Lets the burst spread before it is filmed.
constexpr double kSecondsOfBurst = 0.5;

}  // namespace

// Without a seed the generator starts from 0, so the choices repeat from run to run.
Player::Player(Game& game) : Hand(game), chance_(game.options().seed.value_or(0)) {}

int Player::currentScreen() const {
  // The dialog is asked for first, because the scene number cannot tell that it is up.
  return sight::findType("YinSiView") ? kConsentScreen : game().scene();
}

void Player::play() {
  playUntil([] { return false; });
}

void Player::playUntil(const std::function<bool()>& isReached) {
  if (game().isInBackground()) throw Stuck("the game is in the background");
  // An earlier play may have been broken off in mid-gesture, so this one starts with no finger
  // down.
  game().cancelFingers();
  finished_ = false;
  step_.clear();
  try {
    run(isReached);
  } catch (const Stuck& stuck) {
    // Built before `mark`, which would replace the step's name with "stuck".
    const std::string message = fmt::format("scene {}, step \"{}\": {}", game().scene(), step_, stuck.what());
    mark("stuck");
    throw Stuck(message);
  }
}

void Player::run(const std::function<bool()>& isReached) {
  waitUntil("the curtain to lift", [] { return !sight::isCurtainUp(); });
  const Script::Definition* script = Script::find(currentScreen());
  if (!script) throw Stuck("there is no script for this screen");

  const double deadline = game().seconds() + kSecondsForAScreen;
  // The end is tested before the change of screen below, so a script that ends with ScreenLeft
  // returns normally instead of throwing.
  while (!isOver(*script)) {
    if (isReached()) return;
    if (currentScreen() != script->scene) throw Stuck(fmt::format("left scene {} unfinished", script->scene));
    if (game().seconds() > deadline) throw Stuck(fmt::format("not finished after {} s of play", kSecondsForAScreen));
    // An interruption uses up the round, so the script moves only when none was dealt with.
    if (!dealWithInterruption(*this)) script->move(*this);
    wait(kSecondsBetweenMoves);
  }
  if (script->end == Script::End::CompletionBurst) {
    wait(kSecondsOfBurst);
    mark("complete");
  }
  waitUntil("the curtain to lift", [] { return !sight::isCurtainUp(); });
}

bool Player::isOver(const Script::Definition& script) const {
  if (script.end == Script::End::CompletionBurst) return sight::isLevelComplete();
  return script.end == Script::End::ScreenLeft ? currentScreen() != script.scene : finished_;
}

void Player::clearTheWay() {
  // The condition does the work: each asking deals with one interruption, and the wait ends at the
  // first asking that finds none.
  waitUntil(
      "the screen to be free", [this] { return !dealWithInterruption(*this); }, kSecondsForAScreen);
}

void Player::closeDialogs() {
  waitUntil("the dialogs to close", [this] { return !closeDialog(*this); });
}

void Player::goNext() {
  clearTheWay();
  const auto button = [] { return sight::findPicture("mainbtn_next.png"); };
  // The button may be found while it is still outside the window, where a tap would miss it.
  waitUntil("the next button", [&] { return button() && game().window().contains(sight::pointOf(*button())); });
  tap(button());
  // The curtain must be seen first. Waiting just for it to lift would succeed at once, on the old
  // screen.
  waitUntil("the curtain", sight::isCurtainUp);
  waitUntil("the curtain to lift", [] { return !sight::isCurtainUp(); });
}

void Player::enterBuilding(int building) {
  clearTheWay();
  tap(sight::find(sight::find("shu"), "step", building));
  waitUntil("the curtain", sight::isCurtainUp);
  waitUntil("the curtain to lift", [] { return !sight::isCurtainUp(); });
}

void Player::unlock(Node* item) {
  if (!sight::isLocked(item)) return;
  // Held weakly, as the item may go while the video plays.
  const Weak<Node> watched = item;
  tap(item);
  waitUntil("the video to open a lock", [&] { return !sight::isLocked(watched); });
}

int Player::choose(int count) {
  // `count` must be above 0. A draw of 10 with a count of 3 gives 1.
  return static_cast<int>(chance_() % static_cast<unsigned>(count));
}

void Player::mark(std::string_view step) {
  // Compares with the last step alone: A, B, A is recorded three times.
  if (step == step_) return;
  step_ = step;
  if (film_.empty()) return;
  // As the third still of scene 12, "3 tasks left" becomes "003-scene12-3-tasks-left.png".
  std::string name = fmt::format("{:03}-scene{}-{}.png", ++stills_, game().scene(), step);
  std::ranges::replace_if(
      name, [](char letter) { return letter == ' ' || letter == '/'; }, '-');
  if (!game().screenshot().savePng(film_ / name)) throw Stuck("cannot write the film");
}

}  // namespace sb
