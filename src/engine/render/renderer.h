#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/covers.h"
#include "engine/render/draw_order.h"
#include "engine/render/image.h"
#include "engine/render/paint.h"
#include "engine/render/quad_batch.h"
#include "engine/render/still_runs.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"

namespace sb {

inline constexpr Rect kWholePicture{0, 0, 1, 1};

/// Draws pictures, in window points, onto the window or into a texture. Pictures that follow each other on one
/// texture are one draw call whatever their paint, so a particle system simply draws each particle. The window's
/// pictures wait for the end of the frame: those that an opaque picture over the whole window hides are dropped, and
/// runs of them that stay the same from frame to frame are drawn from a picture of each run; the rest go to the driver
/// a texture at a time where they do not overlap, since each draw call on the window costs it dear, and a frame that
/// still takes many calls is drawn into a picture that is then copied onto the window.
class Renderer {
 public:
  /// Made on first use in the current OpenGL context; where there is none, it opens one offscreen.
  static Renderer& getInstance();

  /// Clears the window to black. The frame is complete, though not yet shown, after endFrame(), finish() or
  /// readFrame().
  void beginFrame(const Viewport& viewport);
  void endFrame();
  /// Waits until the driver has drawn everything.
  void finish();

  /// Stretches a picture over `place`, a rectangle in the space that `toWindow` converts from; exchanging two
  /// sides mirrors it. Only `part` is shown, given as fractions of the picture from its bottom-left corner.
  void draw(Texture& texture, const Rect& place, const Affine& toWindow, const Paint& paint = {},
            const Rect& part = kWholePicture);

  /// What `drawing` draws shows only inside `area`, in window points, and inside any clip already in force.
  template <typename Drawing>
  void clipped(const Rect& area, Drawing&& drawing) {
    within(clippedSurface(area), drawing);
  }

  /// What `drawing` draws goes onto `target`, which stands for the points from the origin to `points`. It may be
  /// called during a frame or outside one.
  template <typename Drawing>
  void drawInto(Texture& target, Size points, Drawing&& drawing) {
    target.willBeDrawnOn();
    within(surfaceOf(target, points), drawing);
  }

  /// Makes a texture that is drawn into transparent again.
  void clear(Texture& target);
  Image read(Texture& target);
  /// The last frame, without the bars round it; to be read before it is shown.
  Image readFrame();

  /// Of the surface being drawn on.
  const Viewport& viewport() const { return surface_.viewport; }
  /// Since the last frame began.
  int drawCalls() const { return static_cast<int>(batch_.drawCalls() - drawCallsBeforeFrame_); }

 private:
  /// A picture to draw, in the clip that was in force.
  struct Drawing {
    Ref<Texture> texture;
    Affine fractionsToWindow;
    /// In fractions of the picture.
    Rect part;
    PackedPixel tint;
    bool smooth;
    Rect clip;
  };

  struct Surface {
    /// Null for the window.
    Texture* target = nullptr;
    Viewport viewport;
    /// In points.
    Rect clip;
    /// Whether its rows are drawn from the bottom up, as the window's are, and not upside down, as a picture's are.
    bool rowsUp = false;
  };

  Renderer();

  template <typename Drawing>
  void within(const Surface& surface, Drawing&& drawing) {
    const Surface outer = surface_;
    use(surface);
    drawing();
    use(outer);
  }

  static Surface surfaceOf(Texture* target, const Viewport& viewport);
  static Surface surfaceOf(Texture& target, Size points);
  Surface clippedSurface(const Rect& area) const;
  static Surface clippedTo(Surface surface, const Rect& clip);
  void use(const Surface& surface);
  Image readSurface();
  /// Whether a part of a picture, in fractions of it, falls inside the clip.
  bool isSeen(const Rect& part, const Affine& fractionsToWindow) const;
  bool isMuchShrunk(const Texture& texture, const Affine& fractionsToWindow) const;
  Texture& halfCopyOf(Texture& texture);
  /// Gives the picture to the batch.
  void emit(const Drawing& drawing);
  /// Draws a picture whose rows or columns slide as upright strips.
  void emitStrips(Texture& texture, const Rect& shown, const Rect& kept, const Drawing& drawing, int strips,
                  bool rowsSlide);
  /// `shown` and `kept` are in fractions of the picture.
  void emitQuad(Texture& texture, const Rect& shown, const Rect& kept, const Affine& toWindow, PackedPixel tint);
  /// Whether each texel of the kept part lands on exactly one pixel of the surface.
  bool isTexelPerPixel(Texture& texture, const Rect& kept, const Affine& toWindow) const;
  /// Whether it is drawn from the half-size copy.
  bool isHalved(const Drawing& drawing) const;
  /// Whether it hides everything drawn on the window before it.
  bool coversWindow(const Drawing& drawing) const;
  /// Finds what the pictures of the frame from `from` on, that are drawn one by one, hide of those before them.
  void findCovers(std::span<const Drawing> frame, std::size_t from, std::span<const StillRuns::Plan> stills);
  /// The block of the window, on whole pixels, that the picture leaves opaque, if it is worth leaving out what it
  /// hides.
  std::optional<Rect> coverOf(const Drawing& drawing);
  /// Gives the batch what the covers after it leave of the picture at `at` in the frame.
  void emitUncovered(const Drawing& drawing, std::size_t at);
  /// Gives the pictures waiting for the window to the batch, from the last that covers it.
  void handOver();
  /// About how many draw calls the pictures of the frame take in this order.
  int callsFor(std::span<const std::size_t> order) const;
  /// Makes the frame's picture the surface, cleared as the window is.
  void drawOntoFramePicture();
  /// Copies the frame's picture onto the window.
  void emitFramePicture();
  /// What handOver() gives the batch from `from` on, each picture of the frame or still run of `runs` in its place,
  /// with what the draw order needs to know of it.
  void listEmissions(std::span<const Drawing> frame, std::size_t from, std::span<const StillRuns::Plan> runs);
  /// Where in `frame` still runs are drawn each as one picture, which are ready once this returns. The pictures
  /// before `hidden` are hidden by the one there; they count for nothing, but keep their ages, so that what a cover
  /// hid is drawn as runs as soon as the cover fades.
  std::span<const StillRuns::Plan> planStillRuns(std::span<const Drawing> frame, std::size_t hidden);
  void drawStillRun(std::span<const Drawing> run, Ref<Texture>& picture, bool covering);
  /// Gives the picture of a still run to the batch.
  void emitStillRun(const StillRuns::Plan& plan);
  /// Gives how many of the drawings waiting the last cover hides.
  std::size_t decodeWaiting();

  QuadBatch batch_;
  Covers covers_;
  Surface surface_;
  std::vector<Drawing> waiting_;
  StillRuns stillRuns_;
  std::vector<StillRuns::Drawing> stillDrawings_;
  /// Of the window's pixels, in the viewport that they were drawn for.
  std::array<Ref<Texture>, StillRuns::kMostRuns> stillPictures_;
  Viewport stillViewport_;
  std::vector<Texture*> undecoded_;
  /// What the window's pictures are drawn onto, in a frame of many draw calls, before it is copied onto the window.
  Ref<Texture> framePicture_;
  /// A picture of the frame, at `at`, or a still run that begins there.
  struct Emission {
    std::size_t at;
    const StillRuns::Plan* run;
  };
  std::vector<Emission> emissions_;
  std::vector<DrawOrder::Picture> emittedPictures_;
  DrawOrder drawOrder_;
  unsigned framebuffer_ = 0;
  std::uint64_t drawCallsBeforeFrame_ = 0;
};

}  // namespace sb
