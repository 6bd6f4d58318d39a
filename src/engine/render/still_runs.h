#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/packed_pixel.h"

namespace sb {

/// What tells one picture drawn on the window from another, and the same from one frame to the next.
struct DrawingKey {
  /// Of the texture's pixels, which no other texture and no change of them shares.
  std::uint64_t picture = 0;
  Affine fractionsToWindow;
  Rect part;
  PackedPixel tint = 0;
  bool smooth = false;
  Rect clip;

  bool operator==(const DrawingKey&) const = default;
};

/// Finds, among the pictures of a frame, runs of them that have stayed the same over the last few frames and would
/// cost much less drawn each as one picture, and remembers them while they last. Premultiplied blending is
/// associative, so a run drawn once into a picture of its own shows the same over what lies below.
class StillRuns {
 public:
  /// Runs drawn as pictures at once, each picture the size of the window.
  static constexpr std::size_t kMostRuns = 2;

  struct Drawing {
    DrawingKey key;
    /// The window pixels that it may touch, from the bottom-left corner.
    Rect bounds;
    /// Opaque over the whole window, so that it hides what lies below.
    bool hides = false;
  };
  struct Plan {
    /// Which of the pictures it is drawn as.
    std::size_t picture = 0;
    std::size_t first = 0;
    std::size_t count = 0;
    /// Whether the run is new, and its picture is to be drawn first.
    bool isNew = false;
    /// Whether its picture is opaque over the whole window.
    bool hides = false;
    /// Blocks of whole window pixels, none overlapping another, that hold all that the run may touch: only they are
    /// drawn of its picture, which is clear elsewhere.
    std::span<const Rect> blocks;
  };

  /// The runs of `frame` to draw as pictures, in order; `window` is in pixels, with its bottom-left corner at 0, as
  /// are the drawings' bounds. The plans last until the next call.
  std::span<const Plan> plan(std::span<const Drawing> frame, const Rect& window);
  /// When the pictures are lost.
  void forget();

 private:
  static constexpr std::size_t kNowhere = -1;

  void makeRoom(std::size_t pictures);
  /// Where `run` begins in `frame`.
  static std::size_t find(std::span<const DrawingKey> run, std::span<const Drawing> frame);
  /// Finds the runs remembered.
  void findKnown(std::span<const Drawing> frame);
  /// Finds the runs that have been still long enough and would save enough, and gives the best the pictures that
  /// are free.
  void takeNew(std::span<const Drawing> frame, const Rect& window);
  /// Keeps `run`, which begins at `first`, as a candidate if it would save enough.
  void consider(std::span<const Drawing> run, std::size_t first, const Rect& window);
  /// Where the last frame showed `key`, from `from` on.
  std::size_t placeInLast(const DrawingKey& key, std::size_t from) const;
  /// Whether any of these pictures is in a run planned already.
  bool isTaken(std::size_t first, std::size_t count) const;
  /// Finds the blocks of `run` and adds them to `blocks_`, giving their area.
  float findBlocks(std::span<const Drawing> run, const Rect& window);
  void remember(std::span<const Drawing> frame);

  /// The pictures of the last frame, how many frames before it each had been seen, and how many each had been
  /// followed by the next.
  std::vector<DrawingKey> last_;
  std::vector<int> lastAges_;
  std::vector<int> lastLinkAges_;
  /// Whether the last frame was passed over.
  bool passedOver_ = false;
  /// With each of the last frame's keys, its place there, in the order of `hashOf`.
  std::vector<std::pair<std::uint64_t, std::size_t>> lastHashes_;
  std::vector<int> ages_;
  std::vector<int> linkAges_;
  /// The run drawn as each picture.
  std::array<std::vector<DrawingKey>, kMostRuns> runs_;
  std::vector<Plan> plans_;
  std::vector<Rect> blocks_;
  /// Which squares of the window the run being measured touches, row by row from the bottom.
  std::vector<bool> touched_;
  /// The blocks that reach the top of the row of squares below, and of this row.
  std::vector<std::size_t> open_;
  std::vector<std::size_t> reaching_;
  struct Candidate {
    std::size_t first;
    std::size_t count;
    /// In squared points.
    float saving;
  };
  std::vector<Candidate> candidates_;
};

}  // namespace sb
