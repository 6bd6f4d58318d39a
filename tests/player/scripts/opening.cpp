// The screens before the story: the consent dialog, the logo and the home screen.

#include "player/player.h"

namespace sb {
namespace {

void agree(Player& player) {
  player.mark("consent");
  if (Node* button = sight::find("agree")) player.tap(button);
}

void watchLogo(Player& player) {
  player.mark("logo");
}

void start(Player& player) {
  Node* button = sight::find("kaishi");
  if (!sight::isReady(button)) return;
  player.mark("home");
  player.tap(button);
}

const Script kConsent({.scene = kConsentScreen, .move = agree, .end = Script::End::ScreenLeft});
const Script kLogo({.scene = 1, .move = watchLogo, .end = Script::End::ScreenLeft});
const Script kHome({.scene = 2, .move = start, .end = Script::End::ScreenLeft});

}  // namespace
}  // namespace sb
