/*
 * Plays scene 3 by tapping the middle of the window once the text is opaque.
 */
#include "player/player.h"

namespace sb {
namespace {

void readInvitation(Player& player) {
  if (!sight::isReady(sight::find(sight::screen(), "text"))) return;
  player.mark("invitation");
  player.tap(player.game().window().center());
}

const Script kInvitation({.scene = 3, .move = readInvitation});

}  // namespace
}  // namespace sb
