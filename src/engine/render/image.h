#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

/// A block of whole pixels. In an image, y counts rows from the top.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

/// The width and height of a picture, in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
};

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), rows from the top.
class Image {
 public:
  static constexpr int kBytesPerPixel = 4;
  /// A file that claims a longer side is refused before any memory is set aside for it.
  static constexpr int kMaxSide = 4096;

  Image() = default;
  /// A fully transparent image.
  Image(int width, int height);

  /// Decodes a PNG or a JPEG, whichever the bytes are. Nothing if they are neither, damaged or too large.
  static std::optional<Image> decode(std::string_view bytes, int maxSide = kMaxSide);
  /// Decodes a resource or, given a full path, any file. A failure is recorded as a missing resource.
  static std::optional<Image> load(std::string_view path);
  /// The size in the header of a PNG or a JPEG. Nothing if the header is neither, damaged or too large.
  static std::optional<PixelSize> readSize(std::string_view bytes, int maxSide = kMaxSide);

  /// Replaces the file in one step. False if it could not be written.
  [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return bytes_.empty(); }
  bool contains(int x, int row) const { return x >= 0 && x < width_ && row >= 0 && row < height_; }

  std::span<std::uint8_t> bytes() { return bytes_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

  /// The four bytes of a pixel that the image contains.
  std::span<std::uint8_t, kBytesPerPixel> pixel(int x, int row) {
    return bytes().subspan(offset(x, row)).first<kBytesPerPixel>();
  }
  std::span<const std::uint8_t, kBytesPerPixel> pixel(int x, int row) const {
    return bytes().subspan(offset(x, row)).first<kBytesPerPixel>();
  }
  std::uint8_t alpha(int x, int row) const { return pixel(x, row)[3]; }

  /// The smallest block that holds every pixel that is not fully transparent.
  PixelRect visibleBounds() const;
  /// The image made small enough to fit a square of `side` pixels, of nearly the same shape; each new pixel is the
  /// mean of the block of old ones that it covers, by their alpha. A copy, if it fits as it is.
  Image shrunkToFit(int side) const;

  void flipRows();
  /// Turns pixels that were drawn with premultiplied alpha into the straight ones that an image holds.
  void unpremultiply();

  bool operator==(const Image&) const = default;

 private:
  std::size_t offset(int x, int row) const { return (static_cast<std::size_t>(row) * width_ + x) * kBytesPerPixel; }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

/// The bytes of a picture file whose header has been read, so that its size is known before its pixels are decoded.
class ImageFile {
 public:
  /// Reads a resource or, given a full path, any file. Nothing, and recorded as missing, if the file is absent or
  /// its header does not decode.
  static std::optional<ImageFile> read(std::string_view path);

  const std::string& path() const { return path_; }
  PixelSize size() const { return size_; }
  /// What the file takes in memory.
  std::size_t byteCount() const { return bytes_.size(); }
  /// Nothing if the pixels are damaged. Any thread may decode, so the caller records the damage.
  std::optional<Image> decode() const;

 private:
  ImageFile(std::string path, std::string bytes, PixelSize size);

  std::string path_;
  std::string bytes_;
  PixelSize size_;
};

}  // namespace sb
