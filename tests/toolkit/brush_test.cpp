/*
 * Checks painting from one picture into another along a finger's stroke. The painter's pixels are
 * compared with those of a slow reference, and its textures with the one that the cache shares
 * between sprites of the same file. The last test sends real touches through a dragged tool and
 * compares screenshots. The painter is a single instance shared by all tests, which is why the
 * pictures are written anew for each test and the exact comparison clears its picture before each
 * move.
 */
#include <cmath>

#include "engine/render/texture_cache.h"
#include "support/noise_picture.h"
#include "support/temporary_folder.h"
#include "toolkit/brush/draw_manager.h"
#include "toolkit/playground.h"

namespace sb {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;

/// The slow way, pixel by pixel, against which the painter's clipped runs are checked.
void paintSlowly(Image& init, const Image& draw, Vec2 from, Vec2 to, DRAWTYPE type, int radius) {
  // Positions count upwards from the bottom and picture rows downwards from the top, so y 10 is
  // row 140. At y 0 the row would be 150, one past the last, and is skipped.
  const auto dab = [&](Vec2 at, float reachX, float reachY, bool round) {
    for (int x = int(at.x - reachX); x <= int(at.x + reachX); ++x) {
      for (int y = int(at.y - reachY); y <= int(at.y + reachY); ++y) {
        const double away = std::hypot(x - int(at.x), y - int(at.y));
        if (!init.contains(x, kHeight - y) || (round && away >= radius)) continue;
        // Cover fades towards the rim: with radius 50, a pixel 10 away takes 40/50, or 0.8, of the
        // drawn picture and keeps 0.2 of its own.
        const float weight = type == DRAWTYPE::Copy ? 1 : float(radius - int(away)) / float(radius);
        for (int channel = 0; channel < 4; ++channel) {
          std::uint8_t& byte = init.pixel(x, kHeight - y)[channel];
          byte = std::uint8_t((1 - weight) * byte + weight * draw.pixel(x, kHeight - y)[channel]);
        }
      }
    }
  };
  dab(to, radius, radius, true);
  // Without padding, a Cover strip stays within the radius of its centre, so its weight cannot
  // fall below 0. The corners of a padded Copy strip may lie further out, but their weight is 1
  // anyway.
  const float pad = type == DRAWTYPE::Copy ? 5 : 0;
  const Vec2 way = to - from;
  // The longer axis is walked pixel by pixel so that the strips leave no gap. From {50, 60} to
  // {90, 70} that makes 41 strips, and step 20 lies at {70, 65}. A tie, as in {30, 30} to {70,
  // 70}, walks upright.
  const bool level = std::abs(int(way.x)) > std::abs(int(way.y));
  const float major = level ? way.x : way.y;
  for (int step = 0; step <= std::abs(int(major)); ++step) {
    const float along = std::copysign(float(step), major);
    // Step 0 is set apart because a stroke that stays on one point would divide 0 by 0.
    const float across = step == 0 ? 0 : along * (level ? way.y : way.x) / major;
    level ? dab(from + Vec2{along, across}, pad, radius, false) : dab(from + Vec2{across, along}, radius, pad, false);
  }
}

class Brush : public testing::Test {
 protected:
  Ref<Sprite> spriteOf(const std::string& file) {
    auto sprite = make<Sprite>(file);
    sprite->setAnchor({0, 0});
    return sprite;
  }
  void dab(Sprite* on, const std::string& initFile, const std::string& drawFile) {
    painter.drawImage(on, {100, 75}, initFile, drawFile, DRAWTYPE::Copy, 20, false);
  }

  // Declared first, since the pictures below are written into it, and so destroyed last.
  TemporaryFolder folder;
  std::string init = writeNoisePicture(folder.path() / "init.png", kWidth, kHeight);
  std::string paint = writeNoisePicture(folder.path() / "paint.png", kWidth, kHeight);
  Ref<Sprite> sprite = spriteOf(init);
  DrawManager& painter = *DrawManager::getInstance();
};

TEST_F(Brush, PaintsExactlyThePixelsOfItsCircleAndStrips) {
  // A flat and a steep slope, a move of less than a pixel, one that starts and ends outside the
  // picture, one along the last column and an exact diagonal.
  const std::pair<Vec2, Vec2> moves[] = {
      {{50, 60}, {90, 70}},       {{120.5f, 130.25f}, {100.75f, 20.5f}},
      {{80, 80}, {80.5f, 80.5f}}, {{260, 160}, {-40.5f, -9.5f}},
      {{199, -30}, {199, 200}},   {{30, 30}, {70, 70}},
  };
  for (const auto& [type, radius] : {std::pair{DRAWTYPE::Copy, 15}, {DRAWTYPE::Cover, 50}}) {
    for (const auto& [from, to] : moves) {
      painter.clearDrawImage(init);
      Image expected = *Image::load(init);
      paintSlowly(expected, *Image::load(paint), from, to, type, radius);
      // Sets where the stroke starts; the next call paints from there to its own point.
      painter.onDrawBegan(from);
      painter.drawImage(sprite, to, init, paint, type, radius);
      EXPECT_TRUE(painter.getInitImageIcon(init) == expected) << radius << " from " << from.x << ", " << from.y;
    }
  }
}

TEST_F(Brush, DrawPictureThatIsMissingOrOfAnotherSizePaintsNothing) {
  dab(sprite, init, "no_such_picture.png");
  // Width and height are swapped here, so the picture loads but does not fit.
  dab(sprite, init, writeNoisePicture(folder.path() / "turned.png", kHeight, kWidth));
  dab(nullptr, init, paint);
  EXPECT_TRUE(painter.getInitImageIcon(init) == *Image::load(init));
}

TEST_F(Brush, PaintShowsEveryThirdStepOnOneTextureOfTheSpritesOwn) {
  // Holding the texture keeps its address from being reused, so the comparisons below are sound.
  const Ref<Texture> cached = sprite->getTexture();
  dab(sprite, init, paint);
  dab(sprite, init, paint);
  EXPECT_EQ(sprite->getTexture().get(), cached.get());
  dab(sprite, init, paint);
  const Ref<Texture> own = sprite->getTexture();
  EXPECT_NE(own.get(), cached.get());
  for (int step = 0; step < 3; ++step) dab(sprite, init, paint);
  EXPECT_EQ(sprite->getTexture().get(), own.get());
  // The cache must still hand out the unpainted texture, or other sprites of this file would show
  // the paint.
  EXPECT_EQ(TextureCache::getInstance().get(init).get(), cached.get());
}

TEST_F(Brush, SpritesPaintedInTurnAllShowTheirPaint) {
  const Ref<Sprite> sprites[] = {sprite, spriteOf(init), spriteOf(init)};
  // The sprites get one dab each, so none reaches a third step by itself, yet all must show their
  // paint.
  for (const Ref<Sprite>& each : sprites) dab(each, init, paint);
  for (const Ref<Sprite>& each : sprites) {
    EXPECT_NE(each->getTexture().get(), TextureCache::getInstance().get(init).get());
  }
}

/// Paints one plate into another with the middle of whatever is dragged.
class Easel : public DropView {
 public:
  bool onTouchBegan(const Touch& touch) override {
    beginDrag(tool, touch);
    DrawManager::getInstance()->onDrawBegan(touch.location);
    return true;
  }
  void onTouchMoved(const Touch& touch) override {
    DrawManager::getInstance()->drawImage(plate, getDropPoint(touch), "kit/plate_pink.png", "kit/plate_blue.png",
                                          DRAWTYPE::Copy, 15);
  }

  Weak<Node> tool = addThing(this, "tool", {100, 200});
  Weak<Sprite> plate = addChild(make<Sprite>("kit/plate_pink.png"));
};

using Painting = Playground;

TEST_F(Painting, RubbingRecoloursAScaledSpriteOnScreen) {
  Easel* easel = level->addChild(create<Easel>());
  easel->plate->setPosition({340, 605});
  easel->plate->setScale(2);
  player.press(easel->tool);
  rub(player, easel->plate);
  player.release();
  // Gives the released copy time to fly back, so that it does not cover the plate in the picture.
  player.wait(0.4);
  const Image painted = game.screenshot();
  easel->plate->setPicture("kit/plate_blue.png");
  const Image wanted = game.screenshot();
  for (const int offset : {-70, 0, 70}) {
    EXPECT_NEAR(painted.pixel(340 + offset, 605 + offset)[0], wanted.pixel(340 + offset, 605 + offset)[0], 2);
  }
}

}  // namespace
}  // namespace sb
