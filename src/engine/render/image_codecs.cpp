/*
 * Turns PNG and JPEG bytes into straight RGBA pixels or just a size, and an image into PNG bytes.
 * PNG goes through libpng's simplified API, whose calls report failure by their result. JPEG goes
 * through a reader made afresh for each call, which turns libjpeg's errors into a false result.
 * Both check the size in the header against the limit before any pixel memory is set aside.
 */
#include "engine/render/image_codecs.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace sb {
namespace {

// A side equal to the limit passes: with 4096, a width of 4096 is allowed and 4097 is not. The
// sides are compared unsigned, before they are cast to int.
bool isAllowedSize(unsigned width, unsigned height, unsigned maxSide) {
  return width <= maxSide && height <= maxSide;
}

// Owns libjpeg's state. The library reports a failure by a long jump, so all that has a destructor lives outside
// read().
class JpegReader {
 public:
  // The error handler and the jump buffer must be in place before jpeg_create_decompress, which
  // can already fail and which keeps these two fields while it clears the rest.
  JpegReader() {
    info_.err = jpeg_std_error(&errors_);
    info_.client_data = &escape_;
    errors_.error_exit = fail;
    // A warning means damaged data, which the library would go on to fill with grey.
    errors_.emit_message = [](j_common_ptr info, int level) {
      if (level < 0) fail(info);
    };
  }
  // A copy's pointers would still lead to the first reader's errors_ and escape_.
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&info_); }

  bool readSize(std::string_view bytes, int maxSide, PixelSize& size) {
    if (setjmp(escape_) != 0) return false;
    if (!readHeader(bytes, maxSide)) return false;
    size = {static_cast<int>(info_.image_width), static_cast<int>(info_.image_height)};
    return true;
  }

  bool read(std::string_view bytes, int maxSide, Image& image) {
    if (setjmp(escape_) != 0) return false;
    if (!readHeader(bytes, maxSide)) return false;
    // Set after the header is read, which picks a default, and before decompression starts, which
    // fixes the row layout at four bytes a pixel.
    info_.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info_);
    image = Image(static_cast<int>(info_.output_width), static_cast<int>(info_.output_height));
    while (info_.output_scanline < info_.output_height) {
      JSAMPROW row = image.pixel(0, static_cast<int>(info_.output_scanline)).data();
      jpeg_read_scanlines(&info_, &row, 1);
    }
    return true;
  }

 private:
  // Only called after setjmp, where a failure lands.
  bool readHeader(std::string_view bytes, int maxSide) {
    jpeg_create_decompress(&info_);
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info_, TRUE);
    return isAllowedSize(info_.image_width, info_.image_height, maxSide);
  }

  // Must not return, as libjpeg expects of error_exit. The 1 makes setjmp return a second time,
  // now nonzero, so the reader gives false.
  static void fail(j_common_ptr info) { std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1); }

  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf escape_{};
};

}  // namespace

std::optional<Image> decodePng(std::string_view bytes, int maxSide) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  if (!isAllowedSize(png.width, png.height, maxSide)) {
    // Only this early exit has to free libpng's state; png_image_finish_read does so itself,
    // whether it succeeds or not.
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.bytes().data(), 0, nullptr)) return std::nullopt;
  return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes, int maxSide) {
  Image image;
  if (!JpegReader().read(bytes, maxSide, image)) return std::nullopt;
  return image;
}

std::optional<PixelSize> readPngSize(std::string_view bytes, int maxSide) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Frees the decoder's state but leaves width and height in the struct for the lines below.
  png_image_free(&png);
  if (!isAllowedSize(png.width, png.height, maxSide)) return std::nullopt;
  return PixelSize{static_cast<int>(png.width), static_cast<int>(png.height)};
}

std::optional<PixelSize> readJpegSize(std::string_view bytes, int maxSide) {
  PixelSize size;
  if (!JpegReader().readSize(bytes, maxSide, size)) return std::nullopt;
  return size;
}

std::optional<std::string> encodePng(const Image& image) {
  if (image.empty()) return std::nullopt;
  // Pictures are saved in the middle of a frame, so speed counts for more than size.
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width()),
                .height = static_cast<png_uint_32>(image.height()),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound at first; the write replaces it with the length used, to which the string is
  // then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.bytes().data(), 0, nullptr)) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

}  // namespace sb
