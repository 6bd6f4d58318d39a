#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/ahead.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/packed_pixel.h"

namespace sb {

/// A picture ready for the Renderer. Only the block that is not transparent is kept and drawn, since figures are
/// stacks of small parts on large canvases; and the driver gets it only when it is first drawn. One made from a file
/// decodes it only when its pixels are first needed, since many pictures wait hidden or off the window.
class Texture : public Object {
 public:
  explicit Texture(const Image& image);
  /// Of the size in the file's header, until the first call that needs the pixels decodes them.
  explicit Texture(ImageFile file);
  /// A transparent texture to draw into.
  Texture(int width, int height);
  ~Texture() override;

  /// The memory that the pixels of all the textures that are alive take, decoded or still in their files.
  static std::size_t totalBytes();
  /// Decodes these, each once, side by side on up to `decodersAtOnce()` of the machine's cores, and gives each to
  /// `whenDecoded` on the calling thread as soon as it is ready.
  static void decodeTogether(std::span<Texture* const> textures, const std::function<void(Texture&)>& whenDecoded);
  /// Few, since the memory that a thread frees stays with it for a while.
  static std::size_t decodersAtOnce();

  /// Shows another image from now on, of any size.
  void update(const Image& image);

  /// Of the whole picture, transparent margins included.
  Size size() const { return size_; }
  /// Decodes the file now if it has not been yet, as kept(), isOpaque() and bind() do. False if its pixels are
  /// damaged, which leaves the texture empty.
  bool decode();
  bool isDecoded() const { return !unread_; }
  /// For a picture likely to be drawn soon: starts decoding its file on the thread that works ahead, if it waits for
  /// one. The texture itself changes only when its pixels are first needed, as ever.
  void decodeSoon();
  /// The block of the picture that is kept.
  const PixelRect& kept();
  /// A block of the picture in fractions of it from its bottom-left corner, as the Renderer takes parts.
  Rect fractionsOf(const PixelRect& block) const;
  bool isOpaque();
  /// The one colour of all the kept pixels, premultiplied, when they have one: such a picture needs no sampling.
  std::optional<PackedPixel> flatColor();
  /// The largest block of the picture's pixels that are all opaque, in pixels of the picture, if it is large enough to
  /// be worth leaving out what it hides; or an empty block.
  const PixelRect& opaqueBlock();

  /// For the Renderer: binds the texture, first handing over pixels that the driver lacks, and gives its name.
  unsigned bind();
  /// For the Renderer, once bound: whether the texture is sampled at the nearest texel or between the four nearest.
  void sampleNearest(bool nearest);
  /// For the Renderer: the kept block at half its size, or null. It is dropped when the pixels change.
  Ref<Texture>& halfCopy() { return halfCopy_; }
  /// For the Renderer: something is about to be drawn onto the texture; `covering` if it leaves no pixel translucent.
  void willBeDrawnOn(bool covering = false);
  /// A particle system draws one of a row of equal cells at a time. Asked before its pixels are handed to the driver,
  /// the texture finds the visible block of each of `count` cells, so that their transparent margins are not drawn.
  void findCells(int count);
  /// The visible block of `cell` of `count`, in pixels of the picture, with a transparent pixel round it where the
  /// cell has room; or the kept part of the whole cell, if the cells were not found.
  PixelRect keptCell(int cell, int count);
  /// Differs from that of every other texture, and changes with the pixels.
  std::uint64_t version() const { return version_; }

 private:
  /// What a picture becomes for the driver, worked out on any thread.
  struct Pixels {
    Size size;
    PixelRect kept;
    std::vector<PackedPixel> premultiplied;
    bool opaque = false;
    std::optional<PackedPixel> flatColor;
    PixelRect opaqueBlock;
  };

  static std::uint64_t nextVersion();
  static Pixels prepare(const Image& image, std::vector<PackedPixel> buffer);
  static std::optional<Pixels> decodeFile(const ImageFile& file);
  void adopt(Pixels pixels);
  void dropFile();
  void setKept(const PixelRect& kept);
  void upload();
  void measureCells();

  Size size_;
  PixelRect kept_;
  bool opaque_ = false;
  std::optional<PackedPixel> flatColor_;
  PixelRect opaqueBlock_;
  /// What the driver has not got yet: premultiplied, blue first.
  std::vector<PackedPixel> pending_;
  unsigned name_ = 0;
  bool nearest_ = false;
  PixelRect uploaded_;
  Ref<Texture> halfCopy_;
  std::shared_ptr<const ImageFile> unread_;
  std::optional<Ahead<std::optional<Pixels>>> ahead_;
  bool damaged_ = false;
  std::uint64_t version_ = nextVersion();
  int cellCount_ = 0;
  /// Found when the pixels were read, for `cellCount_`.
  std::vector<PixelRect> cells_;
};

}  // namespace sb
