/*
 * Captures a face sprite into a kept picture, restores it onto other sprites and checks both the
 * result and the refusals. The fixture brings up a game, an empty stage to hang heads from, and
 * the picture numbered 0, whose file is face0.png and whose width is held in the setting SizeX0.
 * Restoring needs both the file and the width, so the tests spoil one while the other is good.
 */
#include "look/kept_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "look/pixels.h"
#include "shell/view/find.h"
#include "shell/view/reader_manager.h"

namespace sb {
namespace {

class Kept : public testing::Test {
 protected:
  /// The face of a new head, off the middle and scaled by its ancestors.
  Sprite* newFace(Vec2 at, float scale) {
    Node* head = stage_->addChild(
        ReaderManager::getNodeFromStudio("figures/bride_head.csb", ALIGNTYPE::Origin, SCALETYPE::None));
    head->setPosition(at);
    head->setScale(scale);
    return find<Sprite>(head, "face");
  }

  void expectRefused() {
    Sprite* target = newFace({300, 500}, 1);
    const Image before = pictureOf(*target);
    EXPECT_FALSE(face_.restoreOnto(target));
    EXPECT_TRUE(pictureOf(*target) == before);
  }

  // Comes first because members are built in this order and destroyed in reverse, so the game is
  // up before the others and outlives them.
  Game game_;
  const Ref<Node> stage_ = make<Node>();
  const KeptPicture face_ = *KeptPicture::numbered(0);
  const std::string file_ = Files::getInstance().writablePath("face0.png");
};

TEST_F(Kept, TheNewestPictureTakesThePlaceAndSizeOfItsTarget) {
  // The first target stays, and keeps the older picture in use.
  for (const auto& [tint, at] : {std::pair{Color{255, 120, 120}, Vec2{250, 800}}, {{120, 120, 255}, {420, 300}}}) {
    Sprite* source = newFace(at, 0.9f);
    source->setColor(tint);
    face_.capture(source);

    Sprite* target = newFace({330, 610}, 0.7f);
    target->setColor(tint);
    // The tinted target itself is the model; whitening it afterwards means that the restored
    // picture has to bring the tint.
    const Image intended = pictureOf(*target);
    target->setColor(kWhite);
    ASSERT_TRUE(face_.restoreOnto(target));
    EXPECT_TRUE(target->getChildren().empty());
    EXPECT_EQ(countMisfits(pictureOf(*target), intended), 0);
  }
}

TEST_F(Kept, AFileThatIsAbsentOrDoesNotDecodeLeavesTheTargetAlone) {
  expectRefused();
  face_.capture(newFace({300, 500}, 1));
  // Half of the file still begins like a picture but ends too early, while the text written below
  // is wrong from its first byte.
  std::filesystem::resize_file(file_, std::filesystem::file_size(file_) / 2);
  expectRefused();
  std::ofstream(file_) << "not a picture";
  expectRefused();
}

TEST_F(Kept, APictureWithoutAUsableWidthLeavesTheTargetAlone) {
  ASSERT_TRUE(pictureOf(*newFace({300, 500}, 1)).savePng(file_));
  expectRefused();
  for (const float width : {0.0f, -400.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(width);
    Settings::getInstance().setFloat("SizeX0", width);
    expectRefused();
  }
  // The file has not changed since the refusals, so the width alone caused them.
  Settings::getInstance().setFloat("SizeX0", 400);
  EXPECT_TRUE(face_.restoreOnto(newFace({300, 500}, 1)));
}

TEST_F(Kept, TheFaceAndTheGownAreKeptApartAndThereIsNoThird) {
  face_.capture(newFace({300, 500}, 1));
  // A null source must leave the earlier capture whole, as the last restore depends on it.
  face_.capture(nullptr);
  EXPECT_FALSE(KeptPicture::numbered(1)->restoreOnto(newFace({300, 500}, 1)));
  EXPECT_FALSE(face_.restoreOnto(nullptr));
  EXPECT_TRUE(face_.restoreOnto(newFace({300, 500}, 1)));
  EXPECT_FALSE(KeptPicture::numbered(2));
  EXPECT_FALSE(KeptPicture::numbered(-1));
}

}  // namespace
}  // namespace sb
