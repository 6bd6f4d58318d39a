/*
 * Loads each particle file and its picture to check that it emits something and that its cells
 * fit.
 */
#include <gtest/gtest.h>

#include "bake/files.h"
#include "engine/particle/particle_effect.h"
#include "engine/render/image.h"
#include "engine/storage/files.h"

namespace sb {
namespace {

TEST(ParticleFiles, LoadEmitAndCountTheCellsOfTheirPictures) {
  Files::getInstance().setResourceRoot(SB_RESOURCES_DIR);
  int checked = 0;
  for (const std::filesystem::path& file : bake::filesBelow(SB_RESOURCES_DIR, ".plist")) {
    if (file.parent_path().filename() == "language") continue;
    SCOPED_TRACE(file);
    const std::optional<ParticleEffect> effect = ParticleEffect::load(file.native());
    ASSERT_TRUE(effect);
    // An effect needs a burst, or a rate above zero over a duration that is not zero.
    EXPECT_TRUE(effect->burst > 0 || (effect->rate > 0 && effect->duration != 0));
    const std::optional<Image> picture = Image::load(effect->picture);
    ASSERT_TRUE(picture);
    // Cells are square and lie in one row: 4 cells of height 32 need a width of 128.
    EXPECT_EQ(picture->width(), picture->height() * effect->cells);
    ++checked;
  }
  // Fails if no file was found.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace sb
