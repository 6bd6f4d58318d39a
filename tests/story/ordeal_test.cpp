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

}  // namespace
}  // namespace sb
