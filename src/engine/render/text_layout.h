#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/image.h"

struct _PangoLayout;

namespace sb {

/// Left and right change places in a paragraph that runs from right to left.
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

/// How a text looks. Sizes are in points.
struct TextStyle {
  float fontSize = 24;
  bool bold = false;
  Color color = kWhite;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  Color outline = kBlack;
  /// How far the outline reaches beyond the letters; 0 for none.
  float outlineWidth = 0;
};

/// Names the language of the texts laid out from now on ("ja", "zh-TW"). Chinese and Japanese write some of the
/// characters that they share differently.
void setTextLanguage(const std::string& tag);

/// A plain text, shaped and broken into lines. It is turned into pixels whole, and tells which parts of that picture
/// show it up to any letter.
class TextLayout {
 public:
  struct Raster {
    Image image;
    /// Where the image lies, in points from the bottom-left corner of size().
    Rect place;
  };

  /// The text wraps at the box's width and shrinks until it fits its height; a side of 0 sets no limit. Bytes that
  /// are not UTF-8 show as replacement characters.
  TextLayout(std::string_view text, const TextStyle& style, Size box);

  /// The box, with the text's own measure for each side that sets no limit.
  Size size() const { return size_; }

  /// All the letters, each where it stands.
  Raster rasterise(float pixelsPerPoint) const;
  /// The parts of a picture of the whole text lying at `place` that show the first `bytes` of it, each letter where it
  /// stands in the whole, and none of the others: the lines typed, and on the line being typed the letters typed. A
  /// text being typed is drawn from one picture, so no letter is turned into pixels twice.
  std::vector<Rect> shownParts(std::size_t bytes, const Rect& place) const;

 private:
  /// Where the layout's first line begins, in points from the bottom of size().
  float top() const;
  void setFontSize(float size);
  bool fits(Size box) const;
  void shrinkToFit(Size box);

  TextStyle style_;
  std::unique_ptr<_PangoLayout, void (*)(void*)> layout_;
  Size size_;
};

}  // namespace sb
