#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/missing.h"
#include "player/player.h"

namespace sb {

/// The design canvas, a tall phone with a notch and a tablet, each without and with a banner. Each has its own seed,
/// so that between them they make different choices.
inline std::vector<Options> everyLayout() {
  constexpr int kBanner = 100;
  std::vector<Options> layouts;
  for (Options layout : {Options{}, Options{.size = {720, 1600}, .inset = 60}, Options{.size = {768, 1024}}}) {
    for (const int banner : {0, kBanner}) {
      layout.banner = banner;
      layout.seed = layouts.size() + 1;
      layouts.push_back(layout);
    }
  }
  return layouts;
}

/// Those, and a small phone and a large one with a notch, whose scales lie far from the design's on either side: there
/// a gesture that is measured in the wrong scale falls short.
inline std::vector<Options> levelLayouts() {
  std::vector<Options> layouts = everyLayout();
  for (Options phone : {Options{.size = {360, 640}}, Options{.size = {1440, 3200}, .inset = 120}}) {
    phone.seed = layouts.size() + 1;
    layouts.push_back(phone);
  }
  return layouts;
}

inline std::string layoutName(const testing::TestParamInfo<Options>& info) {
  return fmt::format("{}x{}{}", info.param.size.width, info.param.size.height, info.param.banner ? "_banner" : "");
}

inline void expectPlayedToItsEnd(int scene, const Options& layout) {
  Game game({.options = layout});
  game.requestScene(scene);
  Player(game).play();
  game.draw();
  EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

}  // namespace sb

/// SB_TEST_LEVEL(Bouquet, 11) plays scene 11 to its end in the layouts of a level and finds no resource missing.
#define SB_TEST_LEVEL(Name, scene)                                 \
  using Name##Layouts = testing::TestWithParam<sb::Options>;       \
  TEST_P(Name##Layouts, IsPlayedToItsEnd) {                        \
    sb::expectPlayedToItsEnd(static_cast<int>(scene), GetParam()); \
  }                                                                \
  INSTANTIATE_TEST_SUITE_P(, Name##Layouts, testing::ValuesIn(sb::levelLayouts()), sb::layoutName)
