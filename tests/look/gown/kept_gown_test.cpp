/*
 * Sprays a gown, leaves the level, and checks that another view shows it on the bride just as it
 * was made. The expected picture is put together from the coloured bodice and skirt files, and the
 * worn gown is compared with it pixel by pixel. Making and checking are separate functions, so
 * they can run in one game, or in two launches with different windows that share a data folder.
 */
#include <gtest/gtest.h>

#include "look/gown/fitting.h"
#include "look/part_pictures.h"
#include "look/save_face_view.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

constexpr int kBodice = 1;
constexpr int kSkirt = 3;
constexpr int kFirstColour = 1;

/// The bride as later screens show her.
class BrideView : public SaveFaceView {
  void onRun() override {
    Node* bride = addChild(ReaderManager::getNodeFromStudio("figures/bride.csb", ALIGNTYPE::Bottom, SCALETYPE::None));
    bride->setName("nv");
    // The choice of dress has to be set before the next call, which puts the dress on the bride.
    playThrough().setLianYiMUVGAME(kGownDress);
    addLianYiMUVGAME(false);
  }
};

void makeGownAndLeave(Game& game) {
  Player player(game);
  cutGown(player, kBodice, kSkirt);
  const Rect canvas = sight::find("hunsha")->getWorldBox();
  // The intersection equals the canvas only if the canvas lies wholly inside the window, so no
  // part of the gown is cut off while it is painted.
  EXPECT_EQ(canvas.intersection(game.window()), canvas);
  // Two coats, so that spots thinly covered by the first reach their full colour.
  for (int coat = 0; coat < 2; ++coat) sprayAllOver(player);
  player.goNext();
}

/// The pieces as they were drawn, in the first colour, each where it belongs on the bride.
Image intendedGown(const Node& bride) {
  const auto gown = make<Node>();
  for (const auto& [picture, height] :
       {std::pair{skirtPicture(kSkirt, kFirstColour), 282.5f}, {bodicePicture(kBodice, kFirstColour), 645.0f}}) {
    gown->addChild(make<Sprite>(picture))->setPosition(bride.toWorld({200, height}));
  }
  return pictureOf(*gown);
}

void expectGownOnTheBride() {
  constexpr int kSlack = 2;
  const Ref<BrideView> view = create<BrideView>();
  const Image worn = pictureOf(*find(view, "hunsha"));
  const Image intended = intendedGown(*find(view, "nv"));

  int gaps = 0;
  int strays = 0;
  int fringe = 0;
  int unsprayed = 0;
  // Leaves out a border of two pixels, so that the neighbourhood read below never goes past the
  // edge.
  for (int row = kSlack; row < worn.height() - kSlack; ++row) {
    for (int x = kSlack; x < worn.width() - kSlack; ++x) {
      int leastAlpha = 255;
      int mostAlpha = 0;
      int leastRed = 255;
      int mostGreen = 0;
      // Gathers the extremes of the 5 by 5 pixels around this one, so a shift of up to two pixels
      // between the pictures is not counted as an error.
      for (int dy = -kSlack; dy <= kSlack; ++dy) {
        for (int dx = -kSlack; dx <= kSlack; ++dx) {
          const auto near = intended.pixel(x + dx, row + dy);
          leastAlpha = std::min<int>(leastAlpha, near[3]);
          mostAlpha = std::max<int>(mostAlpha, near[3]);
          // A fully transparent pixel shows no colour, so its red and green must not widen the
          // range.
          if (near[3] == 0) continue;
          leastRed = std::min<int>(leastRed, near[0]);
          mostGreen = std::max<int>(mostGreen, near[1]);
        }
      }
      // Spraying rounds down, so a sprayed pixel may be a few steps off.
      constexpr int kSteps = 24;
      const auto pixel = worn.pixel(x, row);
      // A gap is a see-through spot where the whole neighbourhood is solid, and a stray is cloth
      // where the whole neighbourhood is empty.
      gaps += leastAlpha == 255 && pixel[3] < 250;
      strays += mostAlpha == 0 && pixel[3] > kSteps;
      // Too dark or too green for the sprayed colour. With a least red of 200 nearby, a clearly
      // visible pixel counts from a red below 176.
      fringe += pixel[3] > 64 && pixel[0] < leastRed - kSteps;
      unsprayed += pixel[3] > 64 && pixel[1] > mostGreen + kSteps;
    }
  }
  EXPECT_EQ(gaps, 0);
  EXPECT_EQ(strays, 0);
  EXPECT_EQ(fringe, 0);
  EXPECT_EQ(unsprayed, 0);
}

TEST(KeptGown, ComesBackOnTheBrideWhereItWasDrawn) {
  Game game;
  makeGownAndLeave(game);
  expectGownOnTheBride();
}

TEST(KeptGown, ComesBackAfterARestartInAnotherWindow) {
  const TemporaryFolder data;
  launchEarlier({.size = {768, 1024}, .banner = 100, .data = data.path()}, makeGownAndLeave);

  Game game({.options = {.size = {720, 1600}, .inset = 60, .data = data.path()}});
  expectGownOnTheBride();
}

}  // namespace
}  // namespace sb
