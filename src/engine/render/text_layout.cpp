#include "engine/render/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

namespace sb {
namespace {

// Named outright, so that a machine's other fonts come in only for what these lack.
constexpr char kFontFamilies[] = "Noto Sans,Noto Sans Arabic,Noto Sans Thai";
// One line height for every script: the Arabic font's own is twice its size.
constexpr float kLineHeight = 1.36f;
constexpr float kSmallestFontSize = 8;
constexpr float kShrinkFactor = 0.94f;

template <auto Free, typename T>
auto owned(T* pointer) {
  return std::unique_ptr<T, decltype([](T* held) { Free(held); })>(pointer);
}

float toPoints(int units) {
  return static_cast<float>(units) / PANGO_SCALE;
}

// Unhinted, so that a layout holds at whatever scale it is drawn.
PangoContext* sharedContext() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const auto options = owned<cairo_font_options_destroy>(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options.get());
    pango_context_set_round_glyph_positions(made, FALSE);
    return made;
  }();
  return context;
}

PangoAlignment toPango(TextAlign align) {
  if (align == TextAlign::Center) return PANGO_ALIGN_CENTER;
  return align == TextAlign::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

float shareAbove(TextVAlign valign) {
  if (valign == TextVAlign::Center) return 0.5f;
  return valign == TextVAlign::Top ? 0 : 1;
}

Size measure(PangoLayout* layout) {
  int width = 0;
  int height = 0;
  pango_layout_get_size(layout, &width, &height);
  return {toPoints(width), toPoints(height)};
}

// Adds the outlines of all the glyphs to the path.
void traceGlyphs(cairo_t* cairo, PangoLayout* layout) {
  const auto cursor = owned<pango_layout_iter_free>(pango_layout_get_iter(layout));
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run(cursor.get());
    if (run == nullptr) continue;
    PangoRectangle extents;
    pango_layout_iter_get_run_extents(cursor.get(), nullptr, &extents);
    cairo_move_to(cairo, toPoints(extents.x), toPoints(pango_layout_iter_get_baseline(cursor.get())));
    pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
  } while (pango_layout_iter_next_run(cursor.get()));
}

/// A span across a line, in points.
struct Span {
  float left = std::numeric_limits<float>::infinity();
  float right = -std::numeric_limits<float>::infinity();

  Span with(const Span& other) const { return {std::min(left, other.left), std::max(right, other.right)}; }
};

struct Cluster {
  Span logical;
  /// With the outline; empty for a space.
  Span ink;
  bool typed = false;
};

/// The spans of a line, whose clusters are in the order they stand, that show the clusters typed. The outer ends of
/// the line reach to the edges of the picture, for letters that lean out of it. Where a typed letter leans out of its
/// own box, the span takes in as much of it as it can without showing ink of a letter not yet typed.
std::vector<Span> typedSpans(std::span<const Cluster> clusters) {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  std::vector<Span> spans;
  for (std::size_t first = 0; first < clusters.size();) {
    if (!clusters[first].typed) {
      ++first;
      continue;
    }
    std::size_t end = first;
    Span logical;
    Span ink;
    for (; end < clusters.size() && clusters[end].typed; ++end) {
      logical = logical.with(clusters[end].logical);
      ink = ink.with(clusters[end].ink);
    }
    const float left = first == 0 ? -kFar : std::min(logical.left, std::max(ink.left, clusters[first - 1].ink.right));
    const float right =
        end == clusters.size() ? kFar : std::max(logical.right, std::min(ink.right, clusters[end].ink.left));
    spans.push_back({left, right});
    first = end;
  }
  return spans;
}

// Cairo keeps blue where an image keeps red; painting with the two exchanged saves turning every pixel round.
void setInk(cairo_t* cairo, Color color) {
  cairo_set_source_rgb(cairo, color.b / 255.0, color.g / 255.0, color.r / 255.0);
}

void paintPath(cairo_t* cairo, const TextStyle& style) {
  if (style.outlineWidth > 0) {
    setInk(cairo, style.outline);
    cairo_set_line_width(cairo, 2 * style.outlineWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cairo);
  }
  setInk(cairo, style.color);
  cairo_fill(cairo);
}

}  // namespace

void setTextLanguage(const std::string& tag) {
  pango_context_set_language(sharedContext(), pango_language_from_string(tag.c_str()));
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Size box)
    : style_(style), layout_(pango_layout_new(sharedContext()), g_object_unref) {
  if (!text.empty()) {
    const auto valid = owned<g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    pango_layout_set_text(layout_.get(), valid.get(), -1);
  }
  pango_layout_set_alignment(layout_.get(), toPango(style.align));
  if (box.width > 0) pango_layout_set_width(layout_.get(), pango_units_from_double(box.width));
  shrinkToFit(box);

  const Size own = measure(layout_.get());
  size_ = {box.width > 0 ? box.width : own.width, box.height > 0 ? box.height : own.height};
}

void TextLayout::setFontSize(float size) {
  style_.fontSize = size;
  const auto font = owned<pango_font_description_free>(pango_font_description_new());
  pango_font_description_set_family_static(font.get(), kFontFamilies);
  pango_font_description_set_weight(font.get(), style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout_.get(), font.get());

  const auto attributes = owned<pango_attr_list_unref>(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(),
                         pango_attr_line_height_new_absolute(pango_units_from_double(size * kLineHeight)));
  pango_layout_set_attributes(layout_.get(), attributes.get());
}

bool TextLayout::fits(Size box) const {
  const Size own = measure(layout_.get());
  return (box.width <= 0 || own.width <= box.width) && (box.height <= 0 || own.height <= box.height);
}

void TextLayout::shrinkToFit(Size box) {
  setFontSize(std::clamp(style_.fontSize, 1.0f, static_cast<float>(Image::kMaxSide)));
  while (!fits(box)) {
    if (style_.fontSize <= kSmallestFontSize) {
      // Breaking a word is the last resort.
      pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
      return;
    }
    // Whole sizes, because each size costs a set of fonts that other texts can then share.
    setFontSize(std::max(kSmallestFontSize, std::floor(style_.fontSize * kShrinkFactor)));
  }
}

float TextLayout::top() const {
  return size_.height - std::round((size_.height - measure(layout_.get()).height) * shareAbove(style_.valign));
}

TextLayout::Raster TextLayout::rasterise(float pixelsPerPoint) const {
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout_.get(), &ink, nullptr);
  const float margin = std::ceil(std::max(style_.outlineWidth, 0.0f)) + 1;
  const float left = static_cast<float>(ink.x) - margin;
  const float top = static_cast<float>(ink.y) - margin;
  const auto pixelsFor = [&](int points) {
    const float pixels = std::ceil((static_cast<float>(points) + 2 * margin) * pixelsPerPoint);
    return static_cast<int>(std::min<float>(pixels, Image::kMaxSide));
  };
  Image image(pixelsFor(ink.width), pixelsFor(ink.height));

  const auto surface = owned<cairo_surface_destroy>(cairo_image_surface_create_for_data(
      image.bytes().data(), CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.width() * Image::kBytesPerPixel));
  const auto cairo = owned<cairo_destroy>(cairo_create(surface.get()));
  cairo_scale(cairo.get(), pixelsPerPoint, pixelsPerPoint);
  cairo_translate(cairo.get(), -left, -top);
  traceGlyphs(cairo.get(), layout_.get());
  paintPath(cairo.get(), style_);
  cairo_surface_finish(surface.get());
  image.unpremultiply();

  const float upper = this->top() - top;
  const float width = static_cast<float>(image.width()) / pixelsPerPoint;
  const float height = static_cast<float>(image.height()) / pixelsPerPoint;
  return {std::move(image), Rect{left, upper - height, left + width, upper}};
}

// Each line reaches up to the one above and down to the one below; the first and the last reach to the edges of the
// picture.
std::vector<Rect> TextLayout::shownParts(std::size_t bytes, const Rect& place) const {
  if (bytes >= std::strlen(pango_layout_get_text(layout_.get()))) return {place};
  std::vector<Rect> parts;
  std::vector<Cluster> clusters;
  const float top = this->top();
  const float outline = std::max(style_.outlineWidth, 0.0f);
  const auto cursor = owned<pango_layout_iter_free>(pango_layout_get_iter(layout_.get()));
  bool first = true;
  for (bool more = true; more; first = false) {
    PangoRectangle line;
    pango_layout_iter_get_line_extents(cursor.get(), nullptr, &line);
    const float high = first ? place.top : top - toPoints(line.y);
    const float low =
        pango_layout_iter_at_last_line(cursor.get()) ? place.bottom : top - toPoints(line.y + line.height);
    const PangoLayoutLine* const current = pango_layout_iter_get_line_readonly(cursor.get());
    clusters.clear();
    for (; more && pango_layout_iter_get_line_readonly(cursor.get()) == current;
         more = pango_layout_iter_next_cluster(cursor.get())) {
      // A line may end where the cursor stands on no run.
      if (pango_layout_iter_get_run_readonly(cursor.get()) == nullptr) continue;
      PangoRectangle ink;
      PangoRectangle logical;
      pango_layout_iter_get_cluster_extents(cursor.get(), &ink, &logical);
      Cluster& cluster = clusters.emplace_back();
      cluster.logical = {toPoints(logical.x), toPoints(logical.x + logical.width)};
      if (ink.width > 0) cluster.ink = {toPoints(ink.x) - outline, toPoints(ink.x + ink.width) + outline};
      cluster.typed = static_cast<std::size_t>(pango_layout_iter_get_index(cursor.get())) < bytes;
    }
    for (const Span& span : typedSpans(clusters)) {
      const Rect part = Rect{span.left, low, span.right, high}.intersection(place);
      if (!part.isEmpty()) parts.push_back(part);
    }
  }
  return parts;
}

}  // namespace sb
