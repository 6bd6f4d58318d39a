/*
 * Holds pictures as rows of four-byte pixels and loads, measures, shrinks and converts them.
 * Encoded bytes are tried as PNG first and then as JPEG, for the size as for the pixels. ImageFile
 * keeps the encoded bytes once their size could be read, so that decoding can wait until the
 * pixels are wanted.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/missing.h"
#include "engine/render/image_codecs.h"
#include "engine/render/packed_pixel.h"
#include "engine/storage/files.h"

namespace sb {
namespace {

// Written without an early exit, which lets the compiler look at many bytes at a time.
bool isBlank(std::span<const std::uint8_t> row) {
  // The alpha bits of all pixels are gathered by OR, so they end as zero only if each pixel is
  // clear. An empty span counts as blank.
  std::uint32_t bits = 0;
  for (std::size_t at = 0; at < row.size(); at += Image::kBytesPerPixel) bits |= loadPixel(&row[at]);
  return alphaOf(bits) == 0;
}

}  // namespace

Image::Image(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // The offset of the row after the last is the length of the whole.
  bytes_.resize(offset(0, height_));
}

std::optional<Image> Image::decode(std::string_view bytes, int maxSide) {
  if (auto image = decodePng(bytes, maxSide)) return image;
  return decodeJpeg(bytes, maxSide);
}

std::optional<Image> Image::load(std::string_view path) {
  const std::optional<ImageFile> file = ImageFile::read(path);
  if (!file) return std::nullopt;
  std::optional<Image> image = file->decode();
  // `read` has already recorded a file that it could not read or measure, so only a failure to
  // decode is recorded here.
  if (!image) recordMissing(path);
  return image;
}

std::optional<PixelSize> Image::readSize(std::string_view bytes, int maxSide) {
  if (auto size = readPngSize(bytes, maxSide)) return size;
  return readJpegSize(bytes, maxSide);
}

bool Image::savePng(const std::filesystem::path& file) const {
  const std::optional<std::string> png = encodePng(*this);
  return png && Files::write(file, *png);
}

PixelRect Image::visibleBounds() const {
  // The edges start crossed over, so the first visible row is searched in full and sets them all.
  // `right` and `bottom` lie one past the last visible pixel.
  int left = width_;
  int right = 0;
  int top = height_;
  int bottom = 0;
  for (int row = 0; row < height_; ++row) {
    if (isBlank(bytes().subspan(offset(0, row), offset(0, 1)))) continue;
    top = std::min(top, row);
    bottom = row + 1;
    // Only pixels left of the edge found so far can move it. Finding one visible there also
    // guarantees that the search below ends, as it has no bound of its own.
    if (!isBlank(bytes().subspan(offset(0, row), offset(left, 0)))) {
      for (left = 0; alpha(left, row) == 0;) ++left;
    }
    if (!isBlank(bytes().subspan(offset(right, row), offset(width_ - right, 0)))) {
      for (right = width_; alpha(right - 1, row) == 0;) --right;
    }
  }
  return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Image Image::shrunkToFit(int side) const {
  const int longest = std::max(width_, height_);
  if (longest <= side) return *this;
  const auto shrunk = [&](int length) {
    // The product is taken in 64 bits. A thin picture keeps at least one pixel: 1000 by 2 shrunk
    // to 100 becomes 100 by 1.
    return std::max(1, static_cast<int>(static_cast<std::int64_t>(length) * std::max(side, 1) / longest));
  };
  Image small(shrunk(width_), shrunk(height_));
  for (int row = 0; row < small.height_; ++row) {
    // Neighbouring blocks share their border, so each old row is counted once: 5 rows shrunk to 2
    // are split into 0 to 2 and 2 to 5.
    const int top = row * height_ / small.height_;
    const int bottom = (row + 1) * height_ / small.height_;
    for (int x = 0; x < small.width_; ++x) {
      const int left = x * width_ / small.width_;
      const int right = (x + 1) * width_ / small.width_;
      // The colours are weighed by alpha, so that the colour of a clear pixel does not bleed into its neighbours.
      std::uint64_t weighed[3] = {};
      std::uint64_t alphas = 0;
      for (int from = top; from < bottom; ++from) {
        for (int across = left; across < right; ++across) {
          const auto old = pixel(across, from);
          for (int channel = 0; channel < 3; ++channel) weighed[channel] += std::uint64_t{old[channel]} * old[3];
          alphas += old[3];
        }
      }
      const std::uint64_t count = static_cast<std::uint64_t>(bottom - top) * (right - left);
      const auto mean = small.pixel(x, row);
      // Adding half the divisor rounds to the nearest: an opaque and a clear pixel give (255 + 1)
      // / 2 = 128.
      mean[3] = static_cast<std::uint8_t>((alphas + count / 2) / count);
      // A wholly clear block has no colour to average, and the division below would be by zero.
      if (alphas == 0) continue;
      for (int channel = 0; channel < 3; ++channel) {
        // Opaque red beside clear blue stays pure red, since the blue has weight 0.
        mean[channel] = static_cast<std::uint8_t>((weighed[channel] + alphas / 2) / alphas);
      }
    }
  }
  return small;
}

void Image::flipRows() {
  // The middle row of an odd height stays where it is.
  for (int upper = 0, lower = height_ - 1; upper < lower; ++upper, --lower) {
    std::swap_ranges(&bytes_[offset(0, upper)], &bytes_[offset(0, upper + 1)], &bytes_[offset(0, lower)]);
  }
}

void Image::unpremultiply() {
  for (std::size_t at = 0; at < bytes_.size(); at += kBytesPerPixel) {
    const auto pixel = bytes().subspan(at, kBytesPerPixel);
    // Light that was added over nothing has colour but no alpha; it becomes just opaque enough to show.
    const int alpha = std::max({pixel[0], pixel[1], pixel[2], pixel[3]});
    pixel[3] = static_cast<std::uint8_t>(alpha);
    // At 0 there is nothing to divide by, and at 255 the division would change nothing.
    if (alpha == 0 || alpha == 255) continue;
    // As alpha is now the largest of the four, no channel can exceed 255: with alpha 200, a
    // channel of 100 becomes 128 and one of 200 becomes 255.
    for (std::uint8_t& channel : pixel.first(3))
      channel = static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
  }
}

ImageFile::ImageFile(std::string path, std::string bytes, PixelSize size)
    : path_(std::move(path)), bytes_(std::move(bytes)), size_(size) {}

std::optional<ImageFile> ImageFile::read(std::string_view path) {
  std::optional<std::string> bytes = Files::getInstance().read(path);
  const std::optional<PixelSize> size = bytes ? Image::readSize(*bytes) : std::nullopt;
  if (!size) {
    recordMissing(path);
    return std::nullopt;
  }
  return ImageFile(std::string(path), std::move(*bytes), *size);
}

std::optional<Image> ImageFile::decode() const {
  return Image::decode(bytes_);
}

}  // namespace sb
