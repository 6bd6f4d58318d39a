#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/packed_pixel.h"
#include "engine/render/texture.h"

namespace sb {

/// Gathers the quads that follow each other on one texture and gives them to OpenGL in one draw call.
class QuadBatch {
 public:
  struct Vertex {
    /// From -1 to 1 across the viewport.
    Vec2 position;
    Vec2 texel;
    /// Premultiplied. With an alpha of 0 the quad is added to what lies below.
    PackedPixel tint;
  };
  /// The corners, in order round the edge.
  using Quad = std::array<Vertex, 4>;

  /// Needs a current context.
  QuadBatch();

  /// `texelPerPixel` when each texel of the quad lands on exactly one pixel.
  void add(Texture& texture, const Quad& quad, bool texelPerPixel);
  void flush();

  /// Since the batch was made.
  std::uint64_t drawCalls() const { return drawCalls_; }

 private:
  static constexpr PackedPixel kNoTint = packPixel(255, 255, 255, 255);

  /// Chooses the shader for the quads gathered.
  void useProgram() const;

  unsigned plainProgram_;
  unsigned tintedProgram_;
  unsigned shadedProgram_;
  unsigned flatProgram_;
  int shade_;
  int flatShade_;
  std::vector<Quad> quads_;
  std::vector<std::uint16_t> indices_;
  Ref<Texture> texture_;
  /// The bits that the tints of all the quads have, which tell whether any needs tinting or blending.
  PackedPixel sharedTint_ = kNoTint;
  PackedPixel firstTint_ = kNoTint;
  /// Whether all the quads have the first one's tint.
  bool oneTint_ = true;
  /// Whether every quad puts each texel on one pixel, where the nearest texel is all that sampling needs.
  bool texelPerPixel_ = true;
  std::uint64_t drawCalls_ = 0;
};

}  // namespace sb
