#include "engine/render/texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/missing.h"
#include "engine/render/opaque_block.h"

namespace sb {
namespace {

// Textures are decoded side by side.
std::atomic<std::size_t> liveBytes = 0;

std::size_t areaOf(const PixelRect& block) {
  return static_cast<std::size_t>(block.width) * block.height;
}

std::size_t bytesOf(const std::shared_ptr<const ImageFile>& file) {
  return file ? file->byteCount() : 0;
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

// One transparent pixel stays on each trimmed side where there is room, for the filter to fade into as it would on
// the whole picture.
PixelRect trimmedTo(const PixelRect& visible, const PixelRect& room) {
  if (visible.empty()) return {};
  return intersect({visible.x - 1, visible.y - 1, visible.width + 2, visible.height + 2}, room);
}

PixelRect blockToKeep(const Image& image) {
  return trimmedTo(image.visibleBounds(), {0, 0, image.width(), image.height()});
}

// `cell` of `count` equal columns across the picture.
// In pixels: a smaller block hides too little to be worth finding what it hides.
constexpr std::size_t kLeastOpaqueBlock = 64 * 64;

PixelRect opaqueBlockOf(std::span<const PackedPixel> premultiplied, const PixelRect& kept, bool opaque) {
  if (areaOf(kept) < kLeastOpaqueBlock) return {};
  if (opaque) return kept;
  const PixelRect block = largestOpaqueBlock(premultiplied, kept.width, kept.height);
  if (areaOf(block) < kLeastOpaqueBlock) return {};
  return {kept.x + block.x, kept.y + block.y, block.width, block.height};
}

PixelRect columnOf(int cell, int count, Size size) {
  const int width = static_cast<int>(size.width);
  const int left = cell * width / count;
  return {left, 0, (cell + 1) * width / count - left, static_cast<int>(size.height)};
}

// Returns the bits that all the pixels share.
PackedPixel premultiplyRow(const std::uint8_t* from, PackedPixel* to, std::size_t count) {
  PackedPixel shared = ~PackedPixel{};
  for (std::size_t x = 0; x < count; ++x) {
    const PackedPixel pixel = loadPixel(from + x * Image::kBytesPerPixel);
    shared &= pixel;
    to[x] = exchangeRedAndBlue(premultiplied(pixel));
  }
  return shared;
}

// Blue first is the order of the window's own pixels, from which a software driver draws several times faster.
GLenum driverFormat() {
  static const bool blueFirst =
      std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_EXT_texture_format_BGRA8888");
  return blueFirst ? GL_BGRA_EXT : GL_RGBA;
}

}  // namespace

std::uint64_t Texture::nextVersion() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

Texture::Texture(const Image& image) {
  update(image);
}

Texture::Texture(ImageFile file)
    : size_{static_cast<float>(file.size().width), static_cast<float>(file.size().height)},
      unread_(std::make_shared<const ImageFile>(std::move(file))) {
  liveBytes += bytesOf(unread_);
}

Texture::Texture(int width, int height) {
  setKept({0, 0, std::clamp(width, 1, Image::kMaxSide), std::clamp(height, 1, Image::kMaxSide)});
  pending_.resize(areaOf(kept_));
  size_ = {static_cast<float>(kept_.width), static_cast<float>(kept_.height)};
}

Texture::~Texture() {
  liveBytes -= areaOf(kept_) * Image::kBytesPerPixel + bytesOf(unread_);
  if (name_ != 0) glDeleteTextures(1, &name_);
}

std::size_t Texture::totalBytes() {
  return liveBytes;
}

std::size_t Texture::decodersAtOnce() {
  constexpr std::size_t kMost = 3;
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMost);
}

// A texture that waits for its file touches nothing shared but the count of bytes while it decodes. The calling thread
// decodes too, and hands on each texture that is ready between its own, so that few wait whole in memory.
void Texture::decodeTogether(std::span<Texture* const> textures, const std::function<void(Texture&)>& whenDecoded) {
  if (textures.empty()) return;
  std::atomic<std::size_t> next = 0;
  std::vector<std::atomic<bool>> ready(textures.size());
  const auto decodeOne = [&] {
    const std::size_t index = next++;
    if (index >= textures.size()) return false;
    textures[index]->decode();
    ready[index].store(true, std::memory_order_release);
    return true;
  };
  std::vector<bool> handedOn(textures.size());
  const auto handOnReady = [&] {
    for (std::size_t index = 0; index < textures.size(); ++index) {
      if (handedOn[index] || !ready[index].load(std::memory_order_acquire)) continue;
      handedOn[index] = true;
      whenDecoded(*textures[index]);
    }
  };
  {
    std::vector<std::jthread> helpers(std::min(textures.size(), decodersAtOnce()) - 1);
    for (std::jthread& helper : helpers) {
      helper = std::jthread([&] {
        while (decodeOne()) {
        }
      });
    }
    while (decodeOne()) handOnReady();
  }
  handOnReady();
}

void Texture::update(const Image& image) {
  dropFile();
  // A picture that changes often reuses its buffer.
  adopt(prepare(image, std::move(pending_)));
}

// Touches nothing of the texture's, so that it can be done on the thread that works ahead.
Texture::Pixels Texture::prepare(const Image& image, std::vector<PackedPixel> buffer) {
  Pixels pixels{.size = {static_cast<float>(image.width()), static_cast<float>(image.height())},
                .kept = blockToKeep(image),
                .premultiplied = std::move(buffer)};
  const PixelRect& kept = pixels.kept;
  pixels.premultiplied.resize(areaOf(kept));
  PackedPixel shared = ~PackedPixel{};
  for (int row = 0; row < kept.height; ++row) {
    shared &=
        premultiplyRow(image.pixel(kept.x, kept.y + row).data(), &pixels.premultiplied[row * kept.width], kept.width);
  }
  pixels.opaque = alphaOf(shared) == 255;
  pixels.opaqueBlock = opaqueBlockOf(pixels.premultiplied, kept, pixels.opaque);
  const std::vector<PackedPixel>& all = pixels.premultiplied;
  if (!all.empty() && std::ranges::all_of(all, [&](PackedPixel pixel) { return pixel == all[0]; })) {
    pixels.flatColor = exchangeRedAndBlue(all[0]);
  }
  return pixels;
}

std::optional<Texture::Pixels> Texture::decodeFile(const ImageFile& file) {
  const std::optional<Image> image = file.decode();
  return image ? std::optional(prepare(*image, {})) : std::nullopt;
}

void Texture::adopt(Pixels pixels) {
  version_ = nextVersion();
  damaged_ = false;
  halfCopy_ = nullptr;
  size_ = pixels.size;
  setKept(pixels.kept);
  pending_ = std::move(pixels.premultiplied);
  opaque_ = pixels.opaque;
  flatColor_ = pixels.flatColor;
  opaqueBlock_ = pixels.opaqueBlock;
  cells_.clear();
  if (cellCount_ > 0) measureCells();
}

void Texture::findCells(int count) {
  if (count == cellCount_ || count <= 0) return;
  cellCount_ = count;
  cells_.clear();
  // Once handed over, the pixels are the driver's; the cells are then drawn whole.
  if (!unread_ && !pending_.empty()) measureCells();
}

void Texture::measureCells() {
  for (int cell = 0; cell < cellCount_; ++cell) {
    const PixelRect column = columnOf(cell, cellCount_, size_);
    const PixelRect searched = intersect(column, kept_);
    int left = searched.x + searched.width, right = searched.x, top = searched.y + searched.height, bottom = searched.y;
    for (int row = searched.y; row < searched.y + searched.height; ++row) {
      const PackedPixel* pixels = pending_.data() + static_cast<std::size_t>(row - kept_.y) * kept_.width;
      for (int x = searched.x; x < searched.x + searched.width; ++x) {
        if (alphaOf(pixels[x - kept_.x]) == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, row);
        bottom = std::max(bottom, row + 1);
      }
    }
    cells_.push_back(trimmedTo({left, top, right - left, bottom - top}, column));
  }
}

PixelRect Texture::keptCell(int cell, int count) {
  decode();
  if (count == cellCount_ && cell >= 0 && cell < std::ssize(cells_)) return cells_[cell];
  return intersect(kept_, columnOf(cell, count, size_));
}

void Texture::willBeDrawnOn(bool covering) {
  version_ = nextVersion();
  cells_.clear();
  opaque_ = covering;
  halfCopy_ = nullptr;
  flatColor_.reset();
  opaqueBlock_ = covering ? kept_ : PixelRect{};
}

const PixelRect& Texture::opaqueBlock() {
  decode();
  return opaqueBlock_;
}

const PixelRect& Texture::kept() {
  decode();
  return kept_;
}

Rect Texture::fractionsOf(const PixelRect& block) const {
  return {block.x / size_.width, 1 - (block.y + block.height) / size_.height, (block.x + block.width) / size_.width,
          1 - block.y / size_.height};
}

bool Texture::isOpaque() {
  decode();
  return opaque_;
}

std::optional<PackedPixel> Texture::flatColor() {
  decode();
  return flatColor_;
}

// A file whose pixels are damaged leaves the texture as it was made: empty, of the size in the header.
bool Texture::decode() {
  if (!unread_) return !damaged_;
  std::optional<Pixels> pixels = ahead_ ? ahead_->take() : decodeFile(*unread_);
  // Here rather than where it was decoded, so that a damaged file is recorded when the game first needs it.
  if (!pixels) recordMissing(unread_->path());
  dropFile();
  if (pixels) adopt(std::move(*pixels));
  damaged_ = !pixels;
  return pixels.has_value();
}

void Texture::decodeSoon() {
  if (!unread_ || ahead_) return;
  ahead_.emplace([file = unread_] { return decodeFile(*file); });
}

// Pixels decoded ahead from a file that is dropped unread are dropped with it.
void Texture::dropFile() {
  liveBytes -= bytesOf(unread_);
  unread_.reset();
  ahead_.reset();
}

void Texture::setKept(const PixelRect& kept) {
  liveBytes += areaOf(kept) * Image::kBytesPerPixel;
  liveBytes -= areaOf(kept_) * Image::kBytesPerPixel;
  kept_ = kept;
}

unsigned Texture::bind() {
  decode();
  const bool fresh = name_ == 0;
  if (fresh) glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  if (fresh) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  if (!pending_.empty()) upload();
  // Most pictures never change; one that does keeps its buffer for the next time.
  if (fresh) pending_.shrink_to_fit();
  return name_;
}

void Texture::sampleNearest(bool nearest) {
  if (nearest == nearest_) return;
  nearest_ = nearest;
  const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture::upload() {
  const GLenum format = driverFormat();
  if (format == GL_RGBA) std::ranges::transform(pending_, pending_.begin(), exchangeRedAndBlue);
  if (uploaded_ == kept_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kept_.width, kept_.height, format, GL_UNSIGNED_BYTE, pending_.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), kept_.width, kept_.height, 0, format, GL_UNSIGNED_BYTE,
                 pending_.data());
  }
  uploaded_ = kept_;
  pending_.clear();
}

}  // namespace sb
