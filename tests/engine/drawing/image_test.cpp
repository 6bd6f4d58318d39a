/*
 * Checks decoding, encoding and shrinking of images on small pictures made in memory. PNG bytes
 * come from the engine's own encoder, JPEG bytes from libjpeg through toJpeg().
 */
#include <cstdio>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/drawing/drawing_test.h"
#include "engine/render/image_codecs.h"

namespace sb {
namespace {

// Takes a copy of the image, because libjpeg wants pointers to rows it could write to.
std::string toJpeg(Image image) {
  jpeg_error_mgr errors;
  jpeg_compress_struct info{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // The library allocates the buffer and sets pointer and size by the time compression finishes;
  // freeing it is left to the caller.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = image.width();
  info.image_height = image.height();
  info.input_components = Image::kBytesPerPixel;
  info.in_color_space = JCS_EXT_RGBA;
  // Must follow the choice of colour space, from which the defaults are worked out.
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < image.height(); ++y) {
    JSAMPROW row = image.pixel(0, y).data();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

TEST(ImageTest, DecodesEitherFormatWithRowsFromTheTop) {
  Image image = filled(64, 64, kBlue);
  fill(image, {0, 0, 64, 32}, kRed);
  const std::optional<Image> jpeg = Image::decode(toJpeg(image));
  ASSERT_TRUE(jpeg);
  // With y up, 60 lies in the red top half.
  EXPECT_THAT(colorAt(*jpeg, 5, 60), IsNear(kRed));
  EXPECT_THAT(colorAt(*jpeg, 5, 5), IsNear(kBlue));

  // PNG loses nothing, so even a translucent block must come back exactly.
  fill(image, {1, 2, 3, 4}, {10, 200, 30, 40});
  EXPECT_EQ(Image::decode(*encodePng(image)), image);
}

TEST(ImageTest, RefusesWhatIsCutShortOrTooLarge) {
  const Image huge(Image::kMaxSide + 1, 1);
  const std::string png = *encodePng(marked());
  const std::string jpeg = toJpeg(marked());
  const std::string refused[] = {
      "", "<html>", png.substr(0, png.size() - 30), jpeg.substr(0, jpeg.size() - 30), *encodePng(huge), toJpeg(huge)};
  for (const std::string& bytes : refused) EXPECT_FALSE(Image::decode(bytes)) << "case " << &bytes - refused;
}

TEST(ImageTest, ShrinksToFitASquareByTheMeanOfWhatEachPixelCovers) {
  Image image = filled(512, 256, kNothing);
  fill(image, {0, 0, 256, 256}, kRed);
  fill(image, {256, 0, 256, 128}, {0, 255, 0, 0});
  // The longer side sets the scale: 256 * 140 / 512 = 70.
  const Image small = image.shrunkToFit(140);
  ASSERT_EQ(small.width(), 140);
  ASSERT_EQ(small.height(), 70);
  EXPECT_THAT(colorAt(small, 0, 0), IsNear(kRed));
  // The top-right pixel covers only clear green, and comes out without any green.
  EXPECT_THAT(colorAt(small, 139, 69), IsNear(kNothing));
  // The clear green is not mixed in, since it does not show.
  Image half = filled(2, 1, kRed);
  fill(half, {1, 0, 1, 1}, {0, 255, 0, 0});
  // Opacity is the plain mean, (255 + 0) / 2, or about 128, while colour is weighted by opacity
  // and stays pure red.
  EXPECT_THAT(colorAt(half.shrunkToFit(1), 0, 0), IsNear(Rgba{255, 0, 0, 128}));

  EXPECT_EQ(image.shrunkToFit(512), image);
  // 3 * 100 / 1000 is below one pixel, so the height is held at 1.
  EXPECT_EQ(filled(1000, 3, kBlue).shrunkToFit(100).height(), 1);
}

}  // namespace
}  // namespace sb
