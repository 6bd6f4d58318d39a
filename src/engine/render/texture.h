#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/packed_pixel.h"

namespace sb {

/// A picture ready for the Renderer. Only the block that is not transparent is kept and drawn, since figures are
/// stacks of small parts on large canvases; and the driver gets it only when it is first drawn.
class Texture : public Object {
 public:
  explicit Texture(const Image& image);
  /// A transparent texture to draw into.
  Texture(int width, int height);
  ~Texture() override;

  /// The pixel memory of all the textures that are alive.
  static std::size_t totalBytes();

  /// Shows another image from now on, of any size.
  void update(const Image& image);

  /// Of the whole picture, transparent margins included.
  Size size() const { return size_; }
  /// The block of the picture that is kept.
  const PixelRect& kept() const { return kept_; }
  bool isOpaque() const { return opaque_; }

  /// For the Renderer: binds the texture, first handing over pixels that the driver lacks, and gives its name.
  unsigned bind();
  /// For the Renderer: the kept block at half its size, or null. It is dropped when the pixels change.
  Ref<Texture>& halfCopy() { return halfCopy_; }

 private:
  void setKept(const PixelRect& kept);
  void upload();

  Size size_;
  PixelRect kept_;
  bool opaque_ = false;
  /// What the driver has not got yet: premultiplied, blue first.
  std::vector<PackedPixel> pending_;
  unsigned name_ = 0;
  PixelRect uploaded_;
  Ref<Texture> halfCopy_;
};

}  // namespace sb
