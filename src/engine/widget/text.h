#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace sb {

/// A node that shows a plain text in any script, anchored at its centre. Given a box, the text wraps in it and
/// shrinks to fit; without one, the node takes the size of its text. The letters' colour is part of the style: the
/// node's own colour tints the outline too.
class Text : public Node {
 public:
  explicit Text(std::string_view text = {}, const TextStyle& style = {}, Size box = {});

  /// The whole text, however much of it is revealed.
  const std::string& getString() const { return string_; }
  /// Shows all of the new text.
  void setString(std::string_view text);

  /// Shows only the first `bytes` of the string, each letter where it stands in the whole, so that a text being
  /// typed neither jumps nor changes size.
  void reveal(std::size_t bytes);
  std::string_view getRevealed() const { return std::string_view(string_).substr(0, revealed_); }

  const TextStyle& getStyle() const { return style_; }
  void setStyle(const TextStyle& style);

  Size getBox() const { return box_; }
  /// Sets the box. A side of 0 follows the text.
  void setContentSize(Size box) override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void layOutAnew();
  const TextLayout& layout();
  void rasterise(float density);

  std::string string_;
  std::size_t revealed_ = std::string::npos;
  TextStyle style_;
  Size box_;

  // All made only when needed, since most texts are set several times before they are seen.
  std::optional<TextLayout> layout_;
  Ref<Texture> texture_;
  Rect place_;
  /// The pixels to a point at which the texture shows the text; nothing when it is out of date.
  std::optional<float> density_;
  /// The parts of the texture that show the letters revealed; nothing when they are to be found again.
  std::optional<std::vector<Rect>> shown_;
};

}  // namespace sb
