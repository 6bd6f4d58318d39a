/*
 * Runs particle systems from small plist files and checks where their particles are, how many live
 * and what they look like. Each test writes its effect through start(), advances time with
 * frames() and then counts particles or reads pixels with seen(), which draws without advancing
 * time. A step lasts a sixtieth of a second, so 60 frames are one second, and the expected numbers
 * follow from that.
 */
#include <map>
#include <set>

#include "engine/core/missing.h"
#include "engine/director.h"
#include "engine/drawing/drawing_test.h"
#include "engine/particle/particle_system.h"
#include "engine/storage/files.h"
#include "support/temporary_folder.h"

namespace sb {
namespace {

using testing::ElementsAre;
using Keys = std::map<std::string, std::string>;

class Particles : public DrawingTest {
 protected:
  Particles() {
    Files::getInstance().setResourceRoot(folder_.path());
    EXPECT_TRUE(filled(8, 8, {255, 255, 255, 255}).savePng(folder_ / "white.png"));
    Director::getInstance()->runScene(root_);
  }
  // Runs before `folder_` is destroyed, so the scene is let go while its files still exist.
  ~Particles() override {
    Director::getInstance()->runScene(nullptr);
    releaseKeptObjects();
  }

  /// Red squares of 6 points that live for long, unless the keys say otherwise; in the middle of the window.
  ParticleSystem* start(Keys keys, Node* parent = nullptr) {
    // insert() leaves keys that are already there, so the caller's values win over these defaults.
    keys.insert({{"picture", "white.png"}, {"colors", "#ff0000"}, {"size", "6"}, {"life", "5"}});
    std::string text = "<plist><dict>";
    // Values go in unescaped, so they must not contain "<" or "&".
    for (const auto& [key, value] : keys) text += "<key>" + key + "</key><string>" + value + "</string>";
    // Every call overwrites the same file, so a system has to read it before the next one is
    // started.
    Files::write(folder_ / "effect.plist", text + "</dict></plist>");
    ParticleSystem* system = (parent ? parent : root_.get())->addChild(make<ParticleSystem>("effect.plist"));
    system->setPosition({50, 50});
    return system;
  }

  static void frames(int count) {
    for (int i = 0; i < count; ++i) Director::getInstance()->step();
  }

  Rgba seen(int x, int y) { return colorAt(frame(), x, y); }

  TemporaryFolder folder_;
};

TEST_F(Particles, FlyUnderGravityOrCircleInTheEmittersSpace) {
  start({{"burst", "1"}, {"angle", "0"}, {"speed", "30"}, {"gravity", "0 -40"}});
  ParticleSystem* circling = start({{"burst", "1"},
                                    {"motion", "radius"},
                                    {"angle", "0"},
                                    {"orbit", "90"},
                                    {"life", "2"},
                                    {"radius", "10"},
                                    {"endRadius", "20"}});
  circling->setScale(2);
  circling->setRotation(-90);
  frames(60);
  // After one second the first is at x = 50 + 30 and y = 50 - 40 / 2.
  EXPECT_EQ(seen(80, 30), kRed);
  // Halfway through its life the radius is 15, doubled to 30 by the scale. The orbit has turned it
  // 90 degrees to point up, and the emitter's rotation turns that to the left: 50 - 30 = 20.
  EXPECT_EQ(seen(20, 50), kRed);
  EXPECT_EQ(seen(50, 50), kBackground);
}

TEST_F(Particles, StayBehindOrFollowAsTheirPositionsSay) {
  using enum ParticleSystem::Positions;
  // The particle is born at (50, 50). Free ignores both shifts, Relative takes only the parent's
  // 20 upwards, and Grouped also takes the system's own 30 to the right.
  for (const auto& [positions, x, y] : {std::tuple{Free, 50, 50}, {Relative, 50, 70}, {Grouped, 80, 70}}) {
    Node* parent = root_->addChild(make<Node>());
    ParticleSystem* system = start({{"burst", "1"}}, parent);
    system->setPositions(positions);
    EXPECT_EQ(seen(50, 50), kRed) << "before its first step";
    frames(1);
    parent->shift({0, 20});
    system->shift({30, 0});
    frames(1);
    EXPECT_EQ(seen(x, y), kRed) << static_cast<int>(positions);
    // Otherwise this particle would still show in the next case.
    parent->removeFromParent();
  }
}

TEST_F(Particles, EmitAtTheirRateUntilStoppedAndLeaveOnlyIfAskedTo) {
  // Weak, so that the test can see whether the system has been removed without keeping it alive.
  const Weak<ParticleSystem> endless = start({{"rate", "20"}, {"life", "1"}});
  const Weak<ParticleSystem> brief = start({{"rate", "20"}, {"life", "1"}, {"duration", "0.5"}});
  endless->setRemoveWhenFinished(true);
  frames(180);
  ASSERT_TRUE(endless && brief);
  // 20 a second, each living one second, levels out at 20.
  EXPECT_NEAR(endless->countParticles(), 20, 1);
  // It emitted for half a second and its last particle died by 1.5 seconds, yet it stays, as it
  // was not asked to leave.
  EXPECT_EQ(brief->countParticles(), 0u);

  // Three seconds have already passed, so this stops emission at once. After half a second half of
  // the particles are left, and after 62 frames none, which lets the system go.
  endless->setDuration(0);
  frames(30);
  ASSERT_TRUE(endless);
  EXPECT_NEAR(endless->countParticles(), 10, 1);
  frames(32);
  EXPECT_FALSE(endless);
}

TEST_F(Particles, RepeatBurstsAndStartAhead) {
  // Two seconds at 10 a second, all within the default life of 5 seconds.
  EXPECT_NEAR(start({{"rate", "10"}, {"headStart", "2"}})->countParticles(), 20, 1);
  const ParticleSystem* rockets = start({{"burst", "7"}, {"interval", "0.4"}, {"life", "1"}});
  frames(174);
  // At 2.9 seconds only the bursts of 2.0, 2.4 and 2.8 seconds are younger than one second: 3 * 7
  // = 21.
  EXPECT_EQ(rockets->countParticles(), 21u);
}

TEST_F(Particles, ChangeOverTheirLifeAndAddUpInOneDrawCall) {
  start({{"burst", "4"}, {"blend", "add"}, {"life", "2"}, {"endColor", "#0000ff"}, {"opacityOverLife", "1 0.25 0"}});
  frames(60);
  const Rgba sum = seen(50, 50);
  // At half their life the colour is midway between red and blue, about 127 each, and the opacity
  // is 0.25. Four such particles add up to 4 * 0.25 * 127.
  EXPECT_NEAR(sum[0], 127, 6);
  EXPECT_NEAR(sum[2], 127, 6);
  EXPECT_EQ(renderer_.drawCalls(), 1);
}

TEST_F(Particles, EachShowsOneWholeCell) {
  Image cells = filled(40, 20, kRed);
  fill(cells, {20, 0, 20, 20}, kBlue);
  ASSERT_TRUE(cells.savePng(folder_ / "cells.png"));
  std::set<Rgba> shown;
  for (int i = 0; i < 30; ++i) {
    // White leaves the picture's own colours as they are. The particle spans x from 40 to 60, so
    // equal colours at 42 and 58 mean that it shows a single cell.
    start({{"burst", "1"}, {"picture", "cells.png"}, {"cells", "2"}, {"colors", "#ffffff"}, {"size", "20"}});
    EXPECT_EQ(seen(42, 50), seen(58, 50));
    EXPECT_EQ(seen(38, 50), kBackground);
    EXPECT_EQ(seen(62, 50), kBackground);
    shown.insert(seen(50, 50));
    root_->removeAllChildren();
  }
  // The set sorts by the red channel first, which puts blue before red.
  EXPECT_THAT(shown, ElementsAre(kBlue, kRed));
}

// The margins of a cell are left out, as long as the texture has its pixels to look at.
TEST_F(Particles, DrawOnlyTheVisibleBlockOfTheirCell) {
  Image picture(60, 20);
  fill(picture, {12, 2, 6, 6}, kRed);
  fill(picture, {40, 0, 20, 20}, kBlue);
  const Ref<Texture> texture = make<Texture>(picture);
  texture->findCells(3);
  const PixelRect leftColumn{11, 0, 9, 20};
  // The red block with one pixel of margin on each side: 12 - 1 = 11, 2 - 1 = 1 and 6 + 2 = 8.
  EXPECT_EQ(texture->keptCell(0, 3), (PixelRect{11, 1, 8, 8}));
  EXPECT_TRUE(texture->keptCell(1, 3).empty());
  EXPECT_EQ(texture->keptCell(2, 3), (PixelRect{40, 0, 20, 20})) << "no margin outside the cell";
  // Half the picture is 30 wide, but the texture keeps nothing left of column 11, which leaves 30
  // - 11 = 19.
  EXPECT_EQ(texture->keptCell(0, 2), (PixelRect{11, 0, 19, 20})) << "cells of another count are whole";
  texture->bind();
  texture->findCells(2);
  EXPECT_EQ(texture->keptCell(0, 2), (PixelRect{11, 0, 19, 20})) << "asked once the pixels were handed over";
  texture->findCells(3);
  // Drawing may put colour anywhere in a cell, so the blocks found earlier no longer hold.
  texture->willBeDrawnOn();
  EXPECT_EQ(texture->keptCell(0, 3), leftColumn) << "drawn onto";

  // The block stays where it is in the cell: the top-right quarter of a particle 20 points wide at (50, 50).
  Image cell(20, 20);
  fill(cell, {12, 2, 6, 6}, kRed);
  ASSERT_TRUE(cell.savePng(folder_ / "cell.png"));
  start({{"burst", "1"}, {"picture", "cell.png"}, {"colors", "#ffffff"}, {"size", "20"}});
  // Its first frame reads the picture.
  draw();
  // The block covers 52 to 58 in both directions.
  EXPECT_EQ(seen(55, 55), kRed);
  for (const auto& [x, y] : {std::pair{45, 45}, {55, 45}, {45, 55}})
    EXPECT_EQ(seen(x, y), kBackground) << x << "," << y;
}

TEST_F(Particles, ADamagedFileIsRecordedAndEmitsNothing) {
  const Keys faults = {{"picture", ""},      {"life", "0"},       {"speed", "fast"}, {"rate", "9000"},
                       {"cells", "0"},       {"area", "1"},       {"size", "1e30"},  {"colors", "red"},
                       {"interval", "1e-9"}, {"sizeOverLife", ""}};
  for (const auto& [key, value] : faults) {
    // Empties the record, so that only this case's fault is found below.
    takeMissing();
    const Weak<ParticleSystem> system = start({{"burst", "1"}, {key, value}});
    system->setRemoveWhenFinished(true);
    EXPECT_THAT(takeMissing(), ElementsAre("effect.plist")) << key;
    EXPECT_EQ(seen(50, 50), kBackground) << key;
    frames(1);
    // With nothing to emit it counts as finished, and leaves on its first step.
    EXPECT_FALSE(system) << key;
  }
}

}  // namespace
}  // namespace sb
