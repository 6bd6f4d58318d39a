/*
 * Plays scene 14 in three stages, picked afresh on each move by the view on stage: set the stage,
 * take a photo in the frame, then save it from the popup. Only the last stage calls finish, on
 * which the end of this script depends.
 */
#include <algorithm>

#include "player/player.h"

namespace sb {
namespace {

constexpr int kFirstBackground = 4;
constexpr int kFirstEffect = 5;
constexpr int kEffects = 4;
constexpr double kSecondsToAdmire = 1.5;

void pressButton(Player& player, int tag) {
  const Weak<Node> button = sight::find("ZhanShiUI", tag);
  player.unlock(button);
  player.tap(button.get());
  player.wait(kSecondsToAdmire);
}

void setTheStage(Player& player) {
  const std::vector<Node*> buttons = sight::findAll(sight::screen(), "ZhanShiUI");
  // Leaves the work to a later move while there are no buttons or one of them is still moving.
  if (buttons.empty() || std::ranges::any_of(buttons, &Node::isRunningActions)) return;
  // The centre of background 4 is in the window until another is chosen, so later moves go on to
  // the effect. With choose counting from 0, the tags pressed are 1 to 3, never 4 itself.
  if (player.game().window().contains(sight::pointOf(*sight::find("background", kFirstBackground)))) {
    player.mark("background");
    pressButton(player, 1 + player.choose(kFirstBackground - 1));
  } else if (!sight::find("par1")) {
    player.mark("effect");
    pressButton(player, kFirstEffect + player.choose(kEffects));
  } else {
    player.mark("camera");
    player.tap(sight::find("zhaoxiang"));
  }
}

void takePhoto(Player& player, const Weak<Node>& frame) {
  player.wait(kSecondsToAdmire);
  const Node* slider = sight::find(frame, "image");
  // The frame may close during the wait, and a lookup below it then finds nothing.
  if (!slider) return;
  player.mark("zoom");
  player.drag(sight::pointOf(*slider, {0.5f, 0.9f}), sight::pointOf(*slider, {0.5f, 0.1f}));
  player.mark("shutter");
  player.tap(sight::find(frame, "zhaoxiang"));
}

void keepPhoto(Player& player, const Weak<Node>& popup) {
  player.wait(kSecondsToAdmire);
  if (!popup) return;
  player.mark("save");
  player.tap(sight::find(popup, "photo"));
  player.wait(kSecondsToAdmire);
  player.mark("saved");
  player.tap(sight::find(popup, "close"));
  player.waitUntil("the popup to leave", [] { return !sight::findType("PrintScreenView"); });
  // The banner comes back, and lifts the frame.
  player.wait(kSecondsToAdmire);
  player.tap(sight::find("cancel"));
  player.waitUntil("the frame to close", [] { return !sight::findType("ZhaoXiangView"); });
  player.finish();
}

void playShow(Player& player) {
  // The popup is tested first because the frame is still open behind it.
  if (Node* popup = sight::findType("PrintScreenView")) {
    keepPhoto(player, popup);
  } else if (Node* frame = sight::findType("ZhaoXiangView")) {
    takePhoto(player, frame);
  } else {
    setTheStage(player);
  }
}

const Script kShow({.scene = 14, .move = playShow, .end = Script::End::ScriptSaysSo});

}  // namespace
}  // namespace sb
