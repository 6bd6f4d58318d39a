#include "player/player.h"

namespace sb {
namespace {

constexpr int kBuildings = 6;

void enterAnyBuilding(Player& player) {
  player.mark("map");
  player.enterBuilding(1 + player.choose(kBuildings));
}

const Script kMap({.scene = 4, .move = enterAnyBuilding, .end = Script::End::ScreenLeft});

}  // namespace
}  // namespace sb
