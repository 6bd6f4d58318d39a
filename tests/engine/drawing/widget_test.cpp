/*
 * Draws small scenes of clipping, capturing and fading widgets and checks single pixels or whole
 * frames. Each test builds its nodes under root_ and reads the result through frame(), or through
 * the image of a RenderTexture. The points given to colorAt() are counted from the bottom left,
 * like node positions. The expected colours follow from the positions and scales set above them,
 * so changing one of those moves the points to check.
 */
#include "engine/director.h"
#include "engine/drawing/drawing_test.h"
#include "engine/widget/panel.h"
#include "engine/widget/progress_bar.h"
#include "engine/widget/render_texture.h"
#include "engine/widget/tiled_fade.h"
#include "support/temporary_folder.h"

namespace sb {
namespace {

using WidgetTest = DrawingTest;

TEST_F(WidgetTest, ABarCutsItsPictureFromEitherEnd) {
  ProgressBar* bar = root_->addChild(make<ProgressBar>(make<Texture>(marked())));
  bar->setAnchor({0, 0});
  bar->setPercent(25);
  // A quarter of the 20 pixel wide picture is 5 pixels, so column 4 is the last one drawn.
  EXPECT_EQ(colorAt(frame(), 4, 15), kRed);
  EXPECT_EQ(colorAt(frame(), 5, 15), kBackground);

  bar->setFlippedX(true);
  EXPECT_EQ(colorAt(frame(), 4, 15), kBlue);

  bar->setFrom(ProgressBar::From::Right);
  // Now the 5 pixels at the right end remain, from column 15 on. The picture is still flipped,
  // which brings its red side there.
  EXPECT_EQ(colorAt(frame(), 14, 15), kBackground);
  EXPECT_EQ(colorAt(frame(), 15, 15), kRed);
}

TEST_F(WidgetTest, PanelsClipInsideEachOtherOnEverySurface) {
  Panel* outer = root_->addChild(make<Panel>(Size{20, 15}));
  outer->setPosition({10, 10});
  outer->setScale(2);
  Panel* inner = outer->addChild(make<Panel>(Size{50, 5}));
  // In window pixels the outer panel covers x 10 to 50 and y 10 to 40. The inner one starts at x
  // 30 and would reach 130, but the outer cuts it at 50; its height ends at y 20.
  inner->setPosition({10, 0});
  add(inner, filled(200, 200, kGreen), {-100, -100});
  add(outer, filled(200, 200, kRed), {-100, -100}, -1);
  // Drawn after the panels and outside both, so it would vanish if a clip stayed in force.
  add(root_, filled(10, 10, kBlue), {80, 80});

  const auto capture = make<RenderTexture>(kWindow);
  capture->capture(*root_);
  const struct {
    Image shot;
    int scale;
    Rgba outside;
  } surfaces[] = {
      {frame(), 1, kBackground}, {frame({kWindow, 200, 300}), 2, kBackground}, {capture->toImage(), 1, kNothing}};
  for (const auto& [shot, scale, outside] : surfaces) {
    EXPECT_EQ(colorAt(shot, 10 * scale, 39 * scale), kRed);
    EXPECT_EQ(colorAt(shot, 49 * scale, 10 * scale), kGreen);
    EXPECT_EQ(colorAt(shot, 49 * scale, 20 * scale), kRed);
    EXPECT_EQ(colorAt(shot, 50 * scale, 10 * scale), outside);
    EXPECT_EQ(colorAt(shot, 10 * scale, 40 * scale), outside);
    EXPECT_EQ(colorAt(shot, 85 * scale, 85 * scale), kBlue);
  }
}

TEST_F(WidgetTest, ACaptureHoldsOneNodeWhereItIsOnScreenAndShowsUpright) {
  add(root_, filled(kSide, kSide, kGreen));
  Node* figure = root_->addChild(make<Node>());
  figure->setPosition({20, 10});
  figure->setScale(2);
  const auto capture = make<RenderTexture>(kWindow);
  // Only the sprite is captured, without the green behind it, yet its parent's position and scale
  // still count: x 25 is 20 + 2 * 2.5.
  capture->capture(*add(figure, marked()));
  EXPECT_EQ(colorAt(capture->toImage(), 25, 45), kRed);
  EXPECT_EQ(colorAt(capture->toImage(), 10, 45), kNothing);

  figure->setVisible(false);
  root_->addChild(capture)->setPosition(kWindow.center());
  EXPECT_EQ(colorAt(frame(), 25, 45), kRed);
  capture->clear();
  EXPECT_EQ(colorAt(frame(), 25, 45), kGreen);
}

TEST_F(WidgetTest, ASavedCaptureComesBackWithoutDarkFringes) {
  constexpr Rgba kPaper{255, 255, 255, 255};
  Image veil(20, 20);
  fill(veil, {5, 5, 10, 10}, kPaper);
  // The left half becomes translucent white. Turning and scaling then blends its edges with clear
  // pixels, which is where dark fringes would come from.
  fill(veil, {5, 5, 5, 10}, {255, 255, 255, 100});
  Sprite* sprite = add(root_, veil, {40, 40});
  sprite->setRotation(30);
  sprite->setScale(3);

  const TemporaryFolder folder;
  const std::string file = folder / "veil.png";
  const auto capture = make<RenderTexture>(kWindow);
  // The capture is still blank here. The sprite made from this file must later show what the
  // second save put there, not the picture it read first.
  ASSERT_TRUE(capture->savePng(file));
  const auto restored = make<Sprite>(file);
  capture->capture(*root_);
  ASSERT_TRUE(capture->savePng(file));
  EXPECT_FALSE(capture->savePng(folder / "veil.png/below_a_file.png"));
  const Image original = frame();

  root_ = make<Node>();
  root_->addChild(restored)->setPicture(file);
  restored->setPosition(kWindow.center());
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  EXPECT_TRUE(std::ranges::equal(frame().bytes(), original.bytes(), near));

  // White over white must stay white at any alpha, so a darkened edge pixel would show up as a
  // byte below 253.
  add(root_, filled(kSide, kSide, kPaper), {0, 0}, -1);
  restored->setScale(1.7f);
  EXPECT_GE(std::ranges::min(frame().bytes()), 253);
}

TEST_F(WidgetTest, TilesDissolveTowardsTheTopRight) {
  TiledFade* curtain = root_->addChild(make<TiledFade>());
  add(curtain, filled(kSide, kSide, kGreen));
  add(curtain, marked(), {80, 80});
  Director::getInstance()->runScene(root_);
  const auto play = [](int frames) {
    while (frames-- > 0) Director::getInstance()->step();
  };
  EXPECT_EQ(colorAt(frame(), 6, 6), kGreen);

  curtain->dissolve(1.5f, 8, 8);
  // At sixty steps a second, 45 is half of the 1.5 seconds, and the 46 below go one step past the
  // end.
  play(45);
  const Image half = frame();
  EXPECT_EQ(colorAt(half, 6, 6), kBackground);
  // On the diagonal the fade is half way: this point still shows, while the next one, five pixels
  // farther down and left, is already gone.
  EXPECT_EQ(colorAt(half, 43, 56), kGreen);
  EXPECT_EQ(colorAt(half, 38, 51), kBackground);
  EXPECT_EQ(colorAt(half, 87, 99), kRed);

  play(46);
  EXPECT_EQ(frame(), filled(kSide, kSide, kBackground));
  // The director is shared by the whole process and would otherwise carry this scene into the next
  // test.
  Director::getInstance()->runScene(nullptr);
}

}  // namespace
}  // namespace sb
