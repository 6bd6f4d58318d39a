#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/geometry.h"

namespace sb {

/// The opaque blocks that a frame's pictures lay over the window, each with its place in the frame, so that what a
/// block hides of the pictures before it is not drawn. An upright picture is cut round a block; a turned one is left
/// out only when a block hides it whole.
class Covers {
 public:
  void clear() { blocks_.clear(); }
  /// `block` is in window points, on whole pixels, and hides everything drawn before the picture at `at`. Added in
  /// the order of the frame.
  void add(std::size_t at, const Rect& block) { blocks_.push_back({at, block}); }
  bool hideAnythingOf(std::size_t at) const { return !blocks_.empty() && blocks_.back().at > at; }
  /// What no later block hides of `shown`, a part of the picture at `at` in fractions of it, drawn by `toWindow`: the
  /// parts to draw in its stead. They last until the next call.
  const std::vector<Rect>& uncovered(std::size_t at, const Rect& shown, const Affine& toWindow);

 private:
  struct Block {
    std::size_t at;
    Rect block;
  };

  std::vector<Block> blocks_;
  std::vector<Rect> pieces_;
  std::vector<Rect> cut_;
};

}  // namespace sb
