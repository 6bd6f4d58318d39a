#include "player/ordeal.h"

#include <gmock/gmock.h>

#include "player/level_test.h"

namespace sb {
namespace {

struct Screen {
  const char* name;
  int scene;
};

constexpr Screen kScreens[] = {
    {"Consent", kConsentScreen},
    {"Logo", 1},
    {"Home", 2},
    {"Invitation", 3},
    {"Map", 4},
    {"Evening", 6},
    {"Suit", 7},
    {"Gown", 8},
    {"Makeup", 9},
    {"DressUp", 10},
    {"Bouquet", 11},
    {"Dessert", 12},
    {"Wedding", 13},
    {"FinalShow", 14},
};

using EveryScreen = testing::TestWithParam<Screen>;

TEST_P(EveryScreen, SurvivesASmallChild) {
  const int scene = GetParam().scene;
  const std::vector<Options> layouts = everyLayout();
  Game game({.options = layouts[scene % layouts.size()], .agreed = scene != kConsentScreen});
  Player player(game);
  Monkey monkey(player);
  Ordeal(player, monkey).run(scene);
  EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(kScreens), [](const auto& info) { return info.param.name; });

/// A seed and window with which the monkey once left a screen in a state that the ordeal took for stuck, as the
/// driver found it: `ordeal EVENTS` on the screen after the consent.
struct Finding {
  const char* name;
  int scene;
  Options layout;
  long events;
};

const Finding kFindings[] = {
    // The back key was tried while a dialogue insert, which holds it, was still being read.
    {"EveningInsert", 6, {.size = {768, 1024}, .banner = 100, .seed = 603}, 1},
    // The fireworks sound on until the level is left.
    {"EveningFireworks", 6, {.size = {720, 1600}, .inset = 60, .banner = 100, .seed = 601}, 1},
    // The map was already zooming towards a building that the monkey had chosen.
    {"MapZoom", 4, {.size = {768, 1024}, .banner = 100, .seed = 402}, 3000},
    // The bar was tried under the photo popup, which takes every touch.
    {"FinalShowPhoto", 14, {.seed = 1400}, 4000},
};

using Findings = testing::TestWithParam<Finding>;

TEST_P(Findings, NoLongerLookStuck) {
  const Finding& finding = GetParam();
  Game game({.options = finding.layout, .agreed = false});
  Player player(game);
  Monkey monkey(player);
  player.play();
  game.requestScene(finding.scene);
  do {
    Ordeal(player, monkey).run(finding.scene);
  } while (monkey.eventsSent() < finding.events);
  EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Findings, testing::ValuesIn(kFindings), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sb
