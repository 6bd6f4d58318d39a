/*
 * Checks the picture files behind the gown's choices, and then the choices on the bride herself.
 * The first test loads the icons, dyed pieces and patterns for each style and compares their
 * outlines and sizes. The second opens the level once, swaps bodices and skirts on the same gown
 * node, and counts the places where the slip shows through.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/missing.h"
#include "look/gown/fitting.h"
#include "look/part_pictures.h"
#include "shell/view/find.h"

namespace sb {
namespace {

constexpr int kChoices = 8;

Image load(std::string_view picture) {
  // A file that cannot be loaded becomes an empty image, so the caller's check on size or visible
  // area fails instead of the test stopping here.
  return Image::load(picture).value_or(Image());
}

std::vector<std::uint8_t> shapeOf(const Image& image) {
  std::vector<std::uint8_t> alphas;
  // Alpha is the fourth byte of a pixel, hence the start at 3 and the step of one whole pixel. The
  // colours are left out on purpose, since dyeing may change them.
  for (std::size_t i = 3; i < image.bytes().size(); i += Image::kBytesPerPixel) alphas.push_back(image.bytes()[i]);
  return alphas;
}

TEST(GownWardrobe, EveryChoiceHasItsPicturesAndCanBePaintedOverTheUndyedOne) {
  Game game;
  const Image blank = load(kBlankGownPicture);
  for (int style = 1; style <= kChoices; ++style) {
    for (const char* prefix :
         {"ui/l_sy", "ui/l_xy", "ui/l_pq", "ui/l_bi", "ui/l_sha", "ui/l_zs", "ren/sha/l_sha", "ren/zhuangshi/l_zs"}) {
      EXPECT_FALSE(load(fmt::format("l_2nv/{}_{}.png", prefix, style)).visibleBounds().empty()) << prefix << style;
    }
    for (const auto picture : {bodicePicture, skirtPicture}) {
      const std::vector<std::uint8_t> undyed = shapeOf(load(picture(style, kUndyedColour)));
      // The undyed cloth has the highest number, so this runs through the real colours. Each must
      // match its outline exactly, because the dyed picture is painted over the undyed one.
      for (int colour = 1; colour < kUndyedColour; ++colour) {
        EXPECT_TRUE(shapeOf(load(picture(style, colour))) == undyed) << picture(style, colour);
      }
    }
    for (int number = 1; number <= kChoices; ++number) {
      const Image pattern = load(fmt::format("l_2nv/ren/huawen/l_hw_{}_{}.png", style, number));
      // A pattern must have the size of the blank gown, as it covers the whole canvas, and must
      // not be fully transparent.
      EXPECT_TRUE(pattern.width() == blank.width() && pattern.height() == blank.height() &&
                  !pattern.visibleBounds().empty())
          << "pattern " << number << " of skirt " << style;
    }
  }
  EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

TEST(GownWardrobe, EveryBodiceWithEverySkirtCoversTheSlip) {
  Game game;
  game.open(kGownScene);
  Node* gown = sight::find("hunsha");
  const Image body = pictureOf(*sight::findPicture("figures/bride/body.png"));
  // Hides the default pieces, which would otherwise cover the slip and conceal a gap in the chosen
  // ones.
  for (const char* name : {"moren_shangyi", "moren_xiayi"}) showPart(find(gown, name), false);

  for (int bodice = 1; bodice <= kChoices; ++bodice) {
    // Tries all 64 pairs, because a gap at the waist depends on both pieces together.
    for (int skirt = 1; skirt <= kChoices; ++skirt) {
      showPart(paintPart(find(gown, "shangyi"), bodicePicture(bodice)));
      showPart(paintPart(find(gown, "xiayi"), skirtPicture(skirt)));
      const Image cloth = pictureOf(*gown);
      int bare = 0;
      for (int row = 0; row < body.height(); ++row) {
        for (int x = 0; x < body.width(); ++x) {
          // Her skin is warm and the slip is cool.
          const auto pixel = body.pixel(x, row);
          // Stricter than half cover: cloth with an alpha below 240 over an opaque pixel of the
          // slip already counts as bare.
          bare += pixel[3] == 255 && pixel[2] >= pixel[0] && cloth.alpha(x, row) < 240;
        }
      }
      EXPECT_EQ(bare, 0) << "bodice " << bodice << ", skirt " << skirt;
    }
  }
}

}  // namespace
}  // namespace sb
