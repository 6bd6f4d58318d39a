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
  std::uint32_t bits = 0;
  for (std::size_t at = 0; at < row.size(); at += Image::kBytesPerPixel) bits |= loadPixel(&row[at]);
  return alphaOf(bits) == 0;
}

}  // namespace

Image::Image(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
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
  int left = width_;
  int right = 0;
  int top = height_;
  int bottom = 0;
  for (int row = 0; row < height_; ++row) {
    if (isBlank(bytes().subspan(offset(0, row), offset(0, 1)))) continue;
    top = std::min(top, row);
    bottom = row + 1;
    if (!isBlank(bytes().subspan(offset(0, row), offset(left, 0)))) {
      for (left = 0; alpha(left, row) == 0;) ++left;
    }
    if (!isBlank(bytes().subspan(offset(right, row), offset(width_ - right, 0)))) {
      for (right = width_; alpha(right - 1, row) == 0;) --right;
    }
  }
  return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

void Image::flipRows() {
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
    if (alpha == 0 || alpha == 255) continue;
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
