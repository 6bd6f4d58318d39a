#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <glm/trigonometric.hpp>

#include "engine/core/missing.h"
#include "engine/drawing/drawing_test.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/files.h"
#include "engine/widget/panel.h"
#include "support/temporary_folder.h"
#include "support/work_ahead.h"

namespace sb {
namespace {

using SpriteTest = DrawingTest;

TEST_F(SpriteTest, DrawsByZThenArrivalWithNegativeZBehindTheParent) {
  Sprite* parent = add(root_, filled(20, 10, kRed));
  add(parent, filled(5, 10, kBlue), {0, 0}, 1);
  add(parent, filled(10, 10, kBlue));
  add(parent, filled(10, 10, kGreen));
  add(parent, filled(30, 10, kBlue), {0, 0}, -1);
  add(parent, filled(40, 10, kGreen), {0, 0}, 2)->setVisible(false);

  const Image shot = frame();
  EXPECT_EQ(colorAt(shot, 2, 5), kBlue);
  EXPECT_EQ(colorAt(shot, 7, 5), kGreen);
  EXPECT_EQ(colorAt(shot, 15, 5), kRed);
  EXPECT_EQ(colorAt(shot, 25, 5), kBlue);
  EXPECT_EQ(colorAt(shot, 35, 5), kBackground);
}

TEST_F(SpriteTest, ThinLinesSurviveShrinkingAndRepainting) {
  Sprite* sprite = add(root_, filled(160, 160, kRed));
  sprite->setScale(0.25f);
  sprite->setPosition({50, 50});
  for (const Rgba& line : {kGreen, kBlue}) {
    Image lines(160, 160);
    for (int x = 0; x < 160; x += 4) fill(lines, {x, 0, 1, 80}, line);
    fill(lines, {159, 0, 1, 1}, line);
    sprite->showPainting(lines);
    const Image shot = frame();
    EXPECT_THAT(colorAt(shot, 50, 60), IsNear(Rgba{0, line[1] / 4, line[2] / 4, 255}));
    EXPECT_EQ(colorAt(shot, 50, 40), kBackground);
  }
}

TEST_F(SpriteTest, TransformsCarryThePicture) {
  const struct {
    const char* name;
    std::function<void(Sprite&)> change;
    int redX, redY;
  } cases[] = {
      {"as it is", [](Sprite&) {}, 45, 55},
      {"turned clockwise", [](Sprite& sprite) { sprite.setRotation(90); }, 55, 55},
      {"negative scale",
       [](Sprite& sprite) {
         sprite.setScale({-3, 3});
       },
       75, 75},
      {"flipped in x", [](Sprite& sprite) { sprite.setFlippedX(true); }, 55, 55},
      {"flipped in y", [](Sprite& sprite) { sprite.setFlippedY(true); }, 45, 45},
      {"anchored",
       [](Sprite& sprite) {
         sprite.setAnchor({0, 0});
       },
       55, 65},
      {"stretched",
       [](Sprite& sprite) {
         sprite.setContentSize({80, 20});
       },
       15, 55},
      {"parent scaled", [](Sprite& sprite) { sprite.getParent()->setScale(0.5f); }, 22, 27},
  };
  for (const auto& [name, change, redX, redY] : cases) {
    root_ = make<Node>();
    change(*add(root_, marked(), {40, 40}));
    EXPECT_EQ(colorAt(frame(), redX, redY), kRed) << name;
  }
}

// A picture that leans along one axis is drawn as upright strips, unless it leans too far for that.
TEST_F(SpriteTest, ALeaningPictureHasItsEdgesWhereTheLeanPutsThem) {
  const struct {
    Vec2 skew;
    int length;
  } cases[] = {{{20, 0}, 80}, {{0, 20}, 80}, {{-35, 0}, 60}, {{60, 0}, 30}};
  for (const auto& [skew, length] : cases) {
    SCOPED_TRACE(fmt::format("skewed {} {}", skew.x, skew.y));
    const bool rowsSlide = skew.x != 0;
    root_ = make<Node>();
    Sprite* sprite =
        rowsSlide ? add(root_, filled(20, length, kRed), {30, 10}) : add(root_, filled(length, 20, kRed), {10, 30});
    sprite->setSkew(skew);
    const Image shot = frame();
    const float slope = std::tan(glm::radians(rowsSlide ? skew.x : skew.y));
    for (const int along : {2, length / 2, length - 3}) {
      // The lean is about the middle, where the edge is where it would be upright.
      const float edge = 30 + slope * (static_cast<float>(along) - static_cast<float>(length) / 2);
      const auto at = [&](float across) {
        const int a = static_cast<int>(std::floor(across));
        return rowsSlide ? colorAt(shot, a, 10 + along) : colorAt(shot, 10 + along, a);
      };
      EXPECT_EQ(at(edge - 1.5f), kBackground) << along;
      EXPECT_EQ(at(edge + 1.5f), kRed) << along;
      EXPECT_EQ(at(edge + 18.5f), kRed) << along;
      EXPECT_EQ(at(edge + 21.5f), kBackground) << along;
    }
  }
}

// Quads that follow each other on one texture share a draw call whatever their paints, which takes another path.
TEST_F(SpriteTest, OpacityTintAndBlendingMixWithWhatIsBelow) {
  constexpr Rgba kOrange{200, 100, 0, 255};
  for (const bool oneTexture : {false, true}) {
    SCOPED_TRACE(oneTexture ? "on one texture" : "each on its own");
    const auto shared = make<Texture>(filled(10, 10, kOrange));
    const auto orange = [&](Node* parent, float x) {
      Sprite* sprite = parent->addChild(make<Sprite>(oneTexture ? shared : make<Texture>(filled(10, 10, kOrange))));
      sprite->setPosition({x + 5, 5});
      return sprite;
    };
    root_ = make<Node>();
    add(root_, filled(kSide, kSide, {0, 100, 100, 255}));
    Node* group = root_->addChild(make<Node>());
    group->setOpacity(128);
    orange(group, 0)->setOpacity(128);
    orange(group, 40)->setBlend(Blend::Add);
    add(root_, filled(10, 10, {200, 100, 0, 128}), {10, 0});
    orange(root_, 20)->setColor({128, 255, 255});
    orange(root_, 30)->setBlend(Blend::Add);

    const Image shot = frame();
    EXPECT_THAT(colorAt(shot, 5, 5), IsNear(Rgba{50, 100, 75, 255}));
    EXPECT_THAT(colorAt(shot, 15, 5), IsNear(Rgba{100, 100, 50, 255}));
    EXPECT_THAT(colorAt(shot, 25, 5), IsNear(Rgba{100, 100, 0, 255}));
    EXPECT_THAT(colorAt(shot, 35, 5), IsNear(Rgba{200, 200, 100, 255}));
    EXPECT_THAT(colorAt(shot, 45, 5), IsNear(Rgba{100, 150, 100, 255}));
    EXPECT_EQ(renderer_.drawCalls(), oneTexture ? 4 : 6);
  }
}

/// 10 by 10, in columns of one pixel, red and blue by turns.
Image stripes() {
  Image image = filled(10, 10, kBlue);
  for (int x = 0; x < 10; x += 2) fill(image, {x, 0, 1, 10}, kRed);
  return image;
}

/// Whether every pixel of the row that is not background is wholly red or wholly blue, and there are some.
bool keepsStripesWhole(const Image& shot, int row) {
  int stripes = 0;
  for (int x = 0; x < shot.width(); ++x) {
    const Rgba color = colorAt(shot, x, row);
    if (color == kBackground) continue;
    if (color != kRed && color != kBlue) return false;
    ++stripes;
  }
  return stripes > 0;
}

// Drawn texel for pixel, a picture may be sampled at the nearest texel; drawn any other way, it must be sampled
// between texels, even beside a copy of itself, drawn before or after it, texel for pixel in the same draw call.
TEST_F(SpriteTest, OnlyAPictureDrawnTexelForPixelShowsItsTexelsWhole) {
  const struct {
    const char* name;
    Vec2 center;
    float scale;
    int pixelsPerPoint;
    bool whole;
  } cases[] = {
      {"texel for pixel", {45, 45}, 1, 1, true},      {"half a pixel aside", {45.5f, 45}, 1, 1, false},
      {"a little larger", {45, 45}, 1.1f, 1, false},  {"at half size on twice the pixels", {45, 45}, 0.5f, 2, true},
      {"on twice the pixels", {45, 45}, 1, 2, false},
  };
  const auto texture = make<Texture>(stripes());
  for (const auto& [name, center, scale, pixelsPerPoint, whole] : cases) {
    SCOPED_TRACE(name);
    for (const int other : {0, -1, 1}) {
      SCOPED_TRACE(fmt::format("the other drawn {}", other));
      root_ = make<Node>();
      Sprite* sprite = root_->addChild(make<Sprite>(texture));
      sprite->setPosition(center);
      sprite->setScale(scale);
      if (other != 0) root_->addChild(make<Sprite>(texture), other)->setPosition({45, 80});
      const int side = kSide * pixelsPerPoint;
      const Image shot = frame({kWindow, side, side});
      EXPECT_EQ(keepsStripesWhole(shot, 45 * pixelsPerPoint), whole);
      // The other is drawn at its own size in points.
      if (other != 0) {
        EXPECT_EQ(keepsStripesWhole(shot, 80 * pixelsPerPoint), pixelsPerPoint == 1);
      }
    }
  }
}

// An opaque block at full opacity leaves out what it hides of the pictures before it: an upright one is cut round the
// block, a turned one is drawn whole unless hidden whole. No other pixel changes: where the translucent green ground
// was left out or drawn twice, or a red edge blended with too little of it, its green would be off.
TEST_F(SpriteTest, WhatAnOpaqueBlockHidesIsNotDrawnAndAllElseShowsAsBefore) {
  const struct {
    const char* name;
    std::function<void(Sprite&)> change;
    int pixelsPerPoint;
    int drawCalls;
  } cases[] = {
      {"upright", [](Sprite&) {}, 1, 3},
      {"faded", [](Sprite& cover) { cover.setOpacity(254); }, 1, 4},
      {"turned", [](Sprite& cover) { cover.setRotation(1); }, 1, 4},
      {"on twice the pixels", [](Sprite&) {}, 2, 3},
  };
  // Red, opaque within a translucent rim, whose texels the opaque block's edge blends with; placed off the pixels.
  Image coverPicture = filled(88, 88, {255, 0, 0, 100});
  fill(coverPicture, {8, 8, 72, 72}, kRed);
  // Of the turned picture, as it shows where the cover is faded and hides nothing.
  std::vector<int> bluePixels;
  for (const auto& [name, change, pixelsPerPoint, drawCalls] : cases) {
    SCOPED_TRACE(name);
    root_ = make<Node>();
    add(root_, filled(kSide, kSide, {0, 128, 0, 128}));
    add(root_, filled(10, 10, kBlue), {45, 45});
    add(root_, filled(10, 10, kBlue), {8, 45})->setRotation(30);
    change(*add(root_, coverPicture, {5.4f, 5.7f}));

    const int side = kSide * pixelsPerPoint;
    const Image shot = frame({kWindow, side, side});
    EXPECT_EQ(renderer_.drawCalls(), drawCalls);
    EXPECT_THAT(colorAt(shot, 50 * pixelsPerPoint, 50 * pixelsPerPoint), IsNear(kRed));
    EXPECT_EQ(colorAt(shot, 2 * pixelsPerPoint, 2 * pixelsPerPoint), (Rgba{0, 64, 0, 255}));
    bluePixels.push_back(0);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const Rgba color = colorAt(shot, x, y);
        bluePixels.back() += color[2] > 20;
        if (color[2] > 0) continue;
        ASSERT_NEAR(color[1], 64 * (255 - color[0]) / 255, 3) << x << " " << y;
      }
    }
  }
  EXPECT_GT(bluePixels[0], 20);
  EXPECT_EQ(bluePixels[0], bluePixels[1]);
}

// A picture of one colour is drawn without being sampled, until something is drawn on it.
TEST_F(SpriteTest, APictureOfOneColorShowsWhatIsDrawnOnIt) {
  const auto red = make<Texture>(filled(10, 10, kRed));
  Sprite* sprite = root_->addChild(make<Sprite>(red));
  sprite->setAnchor({0, 0});
  sprite->setScale(4);
  EXPECT_EQ(colorAt(frame(), 10, 20), kRed);

  const auto blue = make<Texture>(filled(10, 10, kBlue));
  renderer_.drawInto(*red, {10, 10}, [&] { renderer_.draw(*blue, {0, 0, 5, 10}, {}); });
  const Image shot = frame();
  EXPECT_EQ(colorAt(shot, 10, 20), kBlue);
  EXPECT_EQ(colorAt(shot, 30, 20), kRed);
}

TEST_F(SpriteTest, TransparentMarginsCostNothingAndChangeNothing) {
  Image part(40, 40);
  fill(part, {3, 8, 9, 5}, kRed);
  fill(part, {12, 10, 2, 9}, kGreen);
  const std::size_t before = Texture::totalBytes();
  Sprite* trimmed = add(root_, part, {30.3f, 30.6f});
  EXPECT_LT(Texture::totalBytes() - before, part.bytes().size() / 8);
  EXPECT_EQ(trimmed->getContentSize(), (Size{40, 40}));
  root_->setRotation(10);
  trimmed->setScale(2);
  const Image shot = frame();

  // Specks too faint to see keep the whole canvas.
  part.pixel(0, 0)[3] = part.pixel(39, 39)[3] = 1;
  trimmed->setTexture(make<Texture>(part));
  EXPECT_TRUE(std::ranges::equal(shot.bytes(), frame().bytes(), [](int a, int b) { return std::abs(a - b) <= 3; }));
}

TEST_F(SpriteTest, ARunOnOneTextureIsOneDrawCallAndTheUnseenIsNone) {
  const auto texture = make<Texture>(filled(10, 10, kRed));
  for (int i = 0; i < 2000; ++i) {
    Sprite* sprite = root_->addChild(make<Sprite>(texture));
    sprite->setOpacity(kOpaque - i % 3);
    sprite->setBlend(i % 2 == 0 ? Blend::Normal : Blend::Add);
  }
  add(root_, marked(), {kSide, 0});
  add(root_, marked())->setScale(0);
  add(root_, Image(10, 10));
  draw();
  EXPECT_EQ(renderer_.drawCalls(), 1);

  add(root_, marked());
  draw();
  EXPECT_EQ(renderer_.drawCalls(), 2);
}

// Pictures on textures of their own that come in turn, as the parts of a row of candles do, are drawn a texture at a
// time, but never over one that they lay under.
TEST_F(SpriteTest, PicturesInTurnAreDrawnATextureAtATimeWhereTheyDoNotOverlap) {
  const auto glow = make<Texture>(filled(10, 10, kRed));
  const auto candle = make<Texture>(filled(10, 10, kBlue));
  for (const float left : {0.0f, 30.0f, 60.0f}) {
    for (const auto& texture : {glow, candle}) {
      Sprite* sprite = root_->addChild(make<Sprite>(texture));
      sprite->setPosition({left + 5 + (texture == candle ? 5.0f : 0.0f), 5});
    }
  }
  const Image shot = frame();
  EXPECT_EQ(renderer_.drawCalls(), 2);
  for (const int left : {0, 30, 60}) {
    EXPECT_EQ(colorAt(shot, left + 2, 5), kRed);
    EXPECT_EQ(colorAt(shot, left + 7, 5), kBlue);
    EXPECT_EQ(colorAt(shot, left + 12, 5), kBlue);
  }

  // A glow that reaches the candle before it goes over it, so it cannot be drawn with the glows before that candle.
  root_->getChildren()[4]->setPosition({33, 5});
  const Image overlapping = frame();
  EXPECT_EQ(renderer_.drawCalls(), 3);
  EXPECT_EQ(colorAt(overlapping, 36, 5), kRed);
}

// A frame of many draw calls is drawn into a picture and copied onto the window, which must show the same: the right
// way up, clipped where it was, and each picture over the ones before it.
TEST_F(SpriteTest, AFrameOfManyDrawCallsLooksTheSame) {
  const auto red = make<Texture>(filled(10, 10, kRed));
  const auto blue = make<Texture>(filled(10, 10, kBlue));
  const auto stack = [&](int pictures) {
    root_ = make<Node>();
    for (int i = 0; i < pictures; ++i) {
      root_->addChild(make<Sprite>(i % 2 == 0 ? red : blue))->setPosition({15 + static_cast<float>(i % 3), 15});
    }
    add(root_, marked(), {40, 40});
    add(root_->addChild(make<Panel>(Size{kSide, 14})), marked(), {80, 5});
    return frame();
  };
  const Image few = stack(3);
  ASSERT_LT(renderer_.drawCalls(), 10);
  const Image many = stack(61);
  ASSERT_GT(renderer_.drawCalls(), 60);
  // Of the many, the last to reach that far right is blue; of the three, red.
  EXPECT_EQ(colorAt(many, 21, 15), kBlue);
  EXPECT_EQ(colorAt(few, 21, 15), kRed);
  for (const auto& [x, y] : {std::pair{16, 15}, {45, 55}, {45, 45}, {85, 10}, {85, 18}, {30, 30}}) {
    SCOPED_TRACE(fmt::format("at {}, {}", x, y));
    EXPECT_EQ(colorAt(many, x, y), colorAt(few, x, y));
  }
  EXPECT_EQ(colorAt(many, 45, 55), kRed);
  EXPECT_EQ(colorAt(many, 85, 10), kBlue);
  EXPECT_EQ(colorAt(many, 85, 18), kBackground);
}

// The largest difference in any channel, over the rows from `fromRow` up.
int mostDifferent(const Image& a, const Image& b, int fromRow) {
  int most = 0;
  for (int y = fromRow; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        most = std::max(most, std::abs(colorAt(a, x, y)[channel] - colorAt(b, x, y)[channel]));
      }
    }
  }
  return most;
}

// Pictures that stay the same frame after frame are drawn once into one picture, which must show what they would, and
// must give way as soon as one of them changes or moves.
TEST_F(SpriteTest, PicturesThatStayTheSameAreDrawnAsOneUntilOneChanges) {
  add(root_, filled(kSide, kSide, {0, 100, 100, 255}));
  std::vector<Sprite*> stills;
  for (const Rgba& color : {kRed, kGreen, kBlue}) {
    Sprite* sprite = add(root_, filled(80, 80, color), {static_cast<float>(stills.size() * 10), 10});
    sprite->setOpacity(128);
    stills.push_back(sprite);
  }
  // Along the bottom rows, below the others, and never still.
  Sprite* mover = add(root_, filled(10, 10, kGreen));

  const Image drawnApart = frame();
  EXPECT_EQ(renderer_.drawCalls(), 5);
  std::vector<int> calls;
  Image drawnAsOne;
  const Ref<Node> elsewhere = make<Node>();
  add(elsewhere.get(), filled(10, 10, kRed));
  for (int frames = 0; frames < 12; ++frames) {
    mover->setPosition(mover->getPosition() + Vec2(5, 0));
    drawnAsOne = frame();
    calls.push_back(renderer_.drawCalls());
    // As a measurement between frames might be.
    if (frames == 4) {
      renderer_.beginFrame({kWindow, kSide, kSide});
      elsewhere->render(renderer_, {});
      renderer_.endFrame();
    }
  }
  // Seen ten times, drawn into its picture on the tenth, and from then on only that picture is drawn. The frame between
  // that shows something else does not make it start over.
  EXPECT_THAT(calls, testing::ElementsAre(5, 5, 5, 5, 5, 5, 5, 5, 6, 2, 2, 2));
  EXPECT_LE(mostDifferent(drawnApart, drawnAsOne, 10), 2);
  EXPECT_EQ(colorAt(drawnAsOne, 65, 5), kGreen);

  stills[1]->showPainting(filled(80, 80, kRed));
  EXPECT_THAT(colorAt(frame(), 85, 50), IsNear(Rgba{64, 25, 153, 255}));
  stills[2]->setPosition(stills[2]->getPosition() + Vec2(0, 5));
  EXPECT_THAT(colorAt(frame(), 50, 92), IsNear(Rgba{0, 50, 178, 255}));
}

// The pictures under a cover keep their ages, so that the still ones are drawn as one as soon as the cover fades.
TEST_F(SpriteTest, WhatACoverHidForLongIsDrawnAsOneWhenItFades) {
  add(root_, filled(kSide, kSide, {0, 100, 100, 255}));
  float left = 0;
  for (const Rgba& color : {kRed, kGreen, kBlue}) add(root_, filled(80, 80, color), {left += 5, 10})->setOpacity(128);
  Sprite* cover = add(root_, filled(kSide, kSide, {200, 200, 0, 255}));
  cover->setOpacity(128);
  Sprite* mover = add(root_, filled(10, 10, kGreen));
  const Image drawnApart = frame();

  cover->setOpacity(kOpaque);
  std::vector<int> calls;
  for (int frames = 0; frames < 12; ++frames) {
    mover->setPosition(mover->getPosition() + Vec2(5, 0));
    draw();
    calls.push_back(renderer_.drawCalls());
  }
  mover->setPosition({5, 5});
  cover->setOpacity(128);
  for (int frames = 0; frames < 2; ++frames) {
    const Image drawnAsOne = frame();
    calls.push_back(renderer_.drawCalls());
    EXPECT_LE(mostDifferent(drawnApart, drawnAsOne, 10), 2);
  }
  // The cover and the mover, and then the four still pictures drawn into their picture at once.
  EXPECT_THAT(calls, testing::ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 7, 3));
}

// A run from below a cover to above it stands for the cover, and its picture leaves out what the cover hides.
TEST_F(SpriteTest, ARunThroughACoverDrawsNothingThatItHides) {
  float left = 0;
  for (const Rgba& color : {kRed, kGreen, kBlue}) add(root_, filled(80, 80, color), {left += 5, 10})->setOpacity(128);
  add(root_, filled(kSide, kSide, {200, 200, 0, 255}));
  for (const Rgba& color : {kRed, kGreen, kBlue}) add(root_, filled(80, 80, color), {left += 5, 10})->setOpacity(128);
  const Image drawnApart = frame();
  std::vector<int> calls{renderer_.drawCalls()};
  Image drawnAsOne;
  for (int frames = 1; frames < 12; ++frames) {
    drawnAsOne = frame();
    calls.push_back(renderer_.drawCalls());
  }
  // The cover and the three over it, then the same into the run's picture, then that picture alone.
  EXPECT_THAT(calls, testing::ElementsAre(4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 1, 1));
  EXPECT_LE(mostDifferent(drawnApart, drawnAsOne, 0), 2);
}

struct CoverCase {
  const char* name;
  bool hides;
  int width = 100;
  int height = 100;
  Vec2 scale{1, 1};
  float turn = 0;
  int opacity = kOpaque;
  bool clearPixel = false;
  bool clipped = false;
};

TEST_F(SpriteTest, WhatAnOpaquePictureOverTheWholeWindowHidesIsNotDrawn) {
  const CoverCase cases[] = {
      {.name = "exactly", .hides = true},
      {.name = "mirrored and larger", .hides = true, .width = 60, .height = 60, .scale = {-2, 2}},
      {.name = "faded", .hides = false, .opacity = kOpaque - 1},
      {.name = "short of the top", .hides = false, .height = 98},
      {.name = "turned", .hides = false, .scale = {2, 2}, .turn = 1},
      {.name = "with one clear pixel", .hides = false, .clearPixel = true},
      {.name = "in a clip", .hides = false, .scale = {2, 2}, .clipped = true},
  };
  for (const CoverCase& test : cases) {
    SCOPED_TRACE(test.name);
    root_ = make<Node>();
    add(root_, filled(kSide, kSide, kRed));
    Node* parent = test.clipped ? root_->addChild(make<Panel>(Size{kSide, kSide - 1})) : root_.get();
    Image picture = filled(test.width, test.height, kGreen);
    if (test.clearPixel) picture.pixel(50, 50)[3] = kOpaque - 1;
    Sprite* cover = add(parent, picture);
    cover->setPosition({kSide / 2, kSide / 2});
    cover->setScale(test.scale);
    cover->setRotation(test.turn);
    cover->setOpacity(test.opacity);
    add(root_, filled(10, 10, kBlue));

    const Image shot = frame();
    EXPECT_EQ(renderer_.drawCalls(), test.hides ? 2 : 3);
    EXPECT_EQ(colorAt(shot, 5, 5), kBlue);
    EXPECT_THAT(colorAt(shot, 30, 30), IsNear(kGreen));
  }
}

TEST_F(SpriteTest, AWindowOfAnotherShapeIsLetterboxed) {
  add(root_, filled(400, 400, kGreen), {-150, -150});
  add(root_, marked(), {0, 80});
  const Viewport wide(kWindow, 400, 200);
  EXPECT_EQ(wide.toPoints({120, 20}), Vec2(10, 90));

  draw(wide);
  const Image picture = renderer_.readFrame();
  ASSERT_EQ(picture.width(), 200);
  EXPECT_EQ(colorAt(picture, 10, 190), kRed);
  EXPECT_EQ(colorAt(picture, 199, 0), kGreen);
}

class PictureTest : public DrawingTest {
 protected:
  PictureTest() {
    Files::getInstance().setResourceRoot(folder_.path());
    TextureCache::getInstance().purge();
  }

  void save(const char* name, const Image& image) { ASSERT_TRUE(image.savePng(folder_ / name)); }

  TemporaryFolder folder_;
};

TEST_F(PictureTest, AMissingOrDamagedPictureIsRecordedWhenSetAndDrawsNothing) {
  save("good.png", filled(20, 30, kRed));
  Files::write(folder_ / "damaged.png", Files::getInstance().read("good.png")->substr(0, 20));
  for (const char* bad : {"absent.png", "damaged.png"}) {
    Sprite* sprite = root_->addChild(make<Sprite>("good.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 30}));
    sprite->setPicture(bad);
    EXPECT_THAT(takeMissing(), testing::ElementsAre(bad));
    EXPECT_EQ(colorAt(frame(), 5, 5), kBackground);
  }
}

// The header of this file is whole, so the damage to its pixels shows only when they are decoded. Off the window, the
// picture is decoded ahead, but the texture takes the outcome only when the picture is first seen.
TEST_F(PictureTest, APictureIsDecodedWhenFirstSeen) {
  save("good.png", filled(20, 30, kRed));
  Files::write(folder_ / "cut.png", Files::getInstance().read("good.png")->substr(0, 60));
  Sprite* sprite = root_->addChild(make<Sprite>("cut.png"));
  EXPECT_EQ(sprite->getContentSize(), (Size{20, 30}));
  sprite->setPosition({-11, 50});
  draw();
  waitForWorkAhead();
  EXPECT_THAT(takeMissing(), testing::IsEmpty());

  sprite->setPosition({10, 15});
  EXPECT_EQ(colorAt(frame(), 5, 5), kBackground);
  EXPECT_THAT(takeMissing(), testing::ElementsAre("cut.png"));
}

// Each is likely to be seen soon, so its file is decoded ahead; but the texture takes the pixels, and counts their
// bytes, only in the frame that first shows it, so what a frame does to textures does not hang on the thread ahead.
TEST_F(PictureTest, WhatIsClearOffTheWindowOrCoveredIsLeftAsItWasUntilSeen) {
  const std::array<Rgba, 3> colors = {kRed, kGreen, kBlue};
  std::vector<Sprite*> sprites;
  for (std::size_t index = 0; index < colors.size(); ++index) {
    const std::string name = fmt::format("{}.png", index);
    save(name.c_str(), filled(20, 20, colors[index]));
    sprites.push_back(root_->addChild(make<Sprite>(name)));
    sprites.back()->setPosition({20.0f + 30 * index, 50});
  }
  sprites[0]->setOpacity(0);
  sprites[1]->setPosition({-20, 50});
  Sprite* cover = add(root_, filled(kSide, kSide, kBackground), {0, 0}, 1);
  const std::size_t bytes = Texture::totalBytes();
  draw();
  waitForWorkAhead();
  for (Sprite* sprite : sprites) EXPECT_FALSE(sprite->getTexture()->isDecoded());
  EXPECT_EQ(Texture::totalBytes(), bytes);

  sprites[0]->setOpacity(kOpaque);
  sprites[1]->setPosition({50, 50});
  cover->setVisible(false);
  const Image shot = frame();
  for (std::size_t index = 0; index < colors.size(); ++index) {
    EXPECT_EQ(colorAt(shot, 20 + 30 * static_cast<int>(index), 50), colors[index]) << index;
  }
}

TEST_F(PictureTest, PicturesFirstSeenInOneFrameAreDecodedSideBySide) {
  constexpr int kPictures = 12;
  const std::array<Rgba, 3> colors = {kRed, kGreen, kBlue};
  save("good.png", filled(4, 4, kRed));
  Files::write(folder_ / "cut.png", Files::getInstance().read("good.png")->substr(0, 60));
  for (int index = 0; index < kPictures; ++index) {
    const std::string name = fmt::format("{}.png", index);
    save(name.c_str(), filled(8, 100, colors[index % colors.size()]));
    // Each picture twice in the frame.
    for (int copy = 0; copy < 2; ++copy) {
      root_->addChild(make<Sprite>(index == 5 ? "cut.png" : name))->setPosition({8.0f * index + 4, 50});
    }
  }

  const Image shot = frame();
  for (int index = 0; index < kPictures; ++index) {
    EXPECT_EQ(colorAt(shot, 8 * index + 4, 50), index == 5 ? kBackground : colors[index % colors.size()]) << index;
  }
  EXPECT_THAT(takeMissing(), testing::ElementsAre("cut.png"));
}

TEST_F(PictureTest, PurgeDropsOnlyWhatNothingShows) {
  save("shown.png", marked());
  save("unused.png", marked());
  const auto shown = make<Sprite>("shown.png");
  const std::size_t before = Texture::totalBytes();
  root_->addChild(make<Sprite>("unused.png"));
  draw();
  root_ = nullptr;

  TextureCache::getInstance().purge();
  EXPECT_EQ(Texture::totalBytes(), before);
  EXPECT_EQ(make<Sprite>("shown.png")->getTexture().get(), shown->getTexture().get());
}

TEST_F(PictureTest, PaintingReusesOneTextureAndLeavesTheCachedPictureAlone) {
  Image canvas(20, 20);
  fill(canvas, {10, 0, 10, 10}, kRed);
  save("lips.png", canvas);
  Sprite* sprite = root_->addChild(make<Sprite>("lips.png"));

  fill(canvas, {10, 0, 10, 10}, kGreen);
  sprite->showPainting(canvas);
  const Ref<Texture> own = sprite->getTexture();
  sprite->setPosition({10, 10});
  EXPECT_EQ(colorAt(frame(), 15, 15), kGreen);

  // First inside the pixels that were kept, then beyond them.
  for (const int side : {10, 20}) {
    fill(canvas, {20 - side, 0, side, side}, kBlue);
    sprite->showPainting(canvas);
    EXPECT_EQ(colorAt(frame(), 21 - side, 21 - side), kBlue);
    EXPECT_EQ(sprite->getTexture().get(), own.get());
  }

  sprite->setPicture("lips.png");
  EXPECT_EQ(colorAt(frame(), 15, 15), kRed);
  sprite->showPainting(canvas);
  sprite->setPicture("lips.png");
  EXPECT_EQ(colorAt(frame(), 15, 15), kRed);
}

}  // namespace
}  // namespace sb
