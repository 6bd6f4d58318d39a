#include <algorithm>

#include "player/player.h"

namespace sb {
namespace {

constexpr int kBuildings = 6;

// A chosen building, or its marker, moves while the map zooms towards it, and the others may leave the window.
bool isBuildingChosen() {
  const std::vector<Node*> steps = sight::findAll(sight::screen(), "step");
  return std::ranges::any_of(steps, [](const Node* step) { return step->isRunningActions(); });
}

void enterAnyBuilding(Player& player) {
  if (isBuildingChosen()) return;
  player.mark("map");
  player.enterBuilding(1 + player.choose(kBuildings));
}

const Script kMap({.scene = 4, .move = enterAnyBuilding, .end = Script::End::ScreenLeft});

}  // namespace
}  // namespace sb
