/*
 * Turns each element that has a data-file into one job per variant, with a complete SVG document
 * as its recipe. drawingOf strips the element, pictureJob applies the variant to it, and
 * Definitions follows its references until they lead to nothing new. An Undefined thrown on the
 * way carries the offending text, which failWithin looks for to name the element at fault.
 */
#include "bake/art/picture_jobs.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

#include "bake/art/raster.h"
#include "bake/art/variant.h"
#include "bake/text.h"

namespace sb::bake {
namespace {

constexpr long kLongestSide = 4096;

// Calls `found` with what follows each `start` in the markup, up to the end of the id.
template <typename Found>
void eachIdAfter(std::string_view start, std::string_view text, const Found& found) {
  for (size_t at = text.find(start); at != text.npos; at = text.find(start, at)) {
    at += start.size();
    // url(#glow) gives glow. If no end character follows, substr cuts the length down and the id
    // runs to the end of the text.
    found(std::string(text.substr(at, text.find_first_of("\"') ", at) - at)));
  }
}

// Reports the fault at the first element of the fragment that has the offending text in an attribute.
[[noreturn]] void failWithin(const Fragment& fragment, const Undefined& fault) {
  eachElement(fragment.node, [&](pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      if (std::string_view(attribute.value()).find(fault.needle) != std::string_view::npos) {
        fragment.source->fail(node, fault.what());
      }
    }
  });
  // Reached when no attribute holds the text as written, for instance when it stands in the
  // content of a style; the fragment as a whole is then blamed.
  fragment.source->fail(fragment.node, fault.what());
}

// Gathers the definitions that one variant of a picture reaches, directly or through others.
class Definitions {
 public:
  // Both are kept by reference and must outlive this object.
  Definitions(const Sheet& sheet, const Variant& variant) : sheet_(sheet), variant_(variant) {}

  const std::string& text() const { return text_; }

  // The fragment's markup in this variant, having taken in whatever it refers to.
  std::string resolve(const Fragment& fragment) {
    try {
      // Comes before the search for references, since a filled-in value may itself be a url(#...).
      std::string resolved = variant_.apply(fragment.markup);
      // The fragment's own ids count as known before its references are followed, so a reference
      // to something inside it does not take in a second copy.
      eachIdAfter(" id=\"", resolved, [this](std::string id) { known_.insert(std::move(id)); });
      for (std::string_view start : {"href=\"#", "url(#", "url('#"}) {
        eachIdAfter(start, resolved, [this](const std::string& id) { require(id); });
      }
      return resolved;
    } catch (const Undefined& fault) {
      // Caught at the innermost fragment, so an unknown id is reported where it is referred to and
      // not at the picture that led there.
      failWithin(fragment, fault);
    }
  }

  void takeIn(const Fragment& fragment) {
    // Resolving appends whatever the fragment needs to text_ first: if glow refers to soft, soft
    // ends up before glow.
    const std::string resolved = resolve(fragment);
    text_ += resolved;
  }

 private:
  void require(const std::string& id) {
    // The id is marked before its fragment is resolved, so two definitions that refer to each
    // other do not recurse forever.
    if (!known_.insert(id).second) return;
    const Fragment* fragment = sheet_.fragment(id);
    if (!fragment) throw Undefined(fmt::format("nothing has the id \"{}\"", id), "#" + id);
    takeIn(*fragment);
  }

  const Sheet& sheet_;
  const Variant& variant_;
  std::set<std::string> known_;
  std::string text_;
};

// The picture's element without what only lays the sheet out or names the result.
Fragment drawingOf(const XmlSource& source, pugi::xml_node picture) {
  // The attributes are removed from a copy, as the sheet's own tree is still needed with them.
  pugi::xml_document scratch;
  pugi::xml_node copy = scratch.append_copy(picture);
  for (const char* name : {"transform", "data-file", "data-frame", "data-scale", "data-each", "data-palette"}) {
    copy.remove_attribute(name);
  }
  // The node stays the original, for its position in the source and the attributes it inherits;
  // only the markup comes from the copy.
  return {&source, picture, markup(copy)};
}

// The attributes of the root that give the canvas its size and place.
std::string canvasOf(const Fragment& drawing, const Variant& variant) {
  // The frame and scale may stand on an enclosing element and may differ between variants.
  const auto frame = numbers(variant.apply(inherited(drawing.node, "data-frame").value()));
  const auto scale = numbers(variant.apply(inherited(drawing.node, "data-scale").as_string("1")));
  if (frame.size() != 4) drawing.source->fail(drawing.node, "a picture needs a data-frame of x, y, width and height");
  if (scale.size() != 1 || scale[0] <= 0) drawing.source->fail(drawing.node, "data-scale must be a positive number");
  const long width = std::lround(frame[2] * scale[0]);
  const long height = std::lround(frame[3] * scale[0]);
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    drawing.source->fail(drawing.node,
                         fmt::format("{} x {} pixels: sides go from 1 to {}", width, height, kLongestSide));
  }
  // The viewBox keeps the exact frame while the size is rounded: 50.4 x 30 at scale 2 becomes 101
  // x 60. Without "none" the drawing would keep its proportions and leave a thin margin.
  return fmt::format(R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", width, height,
                     frame[0], frame[1], frame[2], frame[3]);
}

Job pictureJob(const Sheet& sheet, const Fragment& drawing, const Variant& variant) {
  Job job{.source = sheet.source().locate(drawing.node), .run = rasterise};
  try {
    job.outputs = words(variant.apply(drawing.node.attribute("data-file").value()));
    Definitions definitions(sheet, variant);
    const std::string body = definitions.resolve(drawing);
    // Styles go in whether or not the picture uses them, and what they refer to comes along. The
    // text is read after this loop because each call adds to it.
    for (const Fragment* style : sheet.styles()) definitions.takeIn(*style);
    job.recipe = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {}><defs>{}</defs>{}</svg>)",
        canvasOf(drawing, variant), definitions.text(), body);
  } catch (const Undefined& fault) {
    // Catches what is undefined in the picture's own file names, frame or scale; faults in
    // fragments have been reported by resolve.
    failWithin(drawing, fault);
  }
  return job;
}

}  // namespace

std::vector<Job> pictureJobs(SheetLibrary& library, const std::filesystem::path& file) {
  const Sheet sheet(library, file);
  std::vector<Job> jobs;
  eachElement(sheet.source().root(), [&](pugi::xml_node node) {
    if (!node.attribute("data-file")) return;
    const Fragment drawing = drawingOf(sheet.source(), node);
    for (const Variant& variant : Variant::allOf(sheet, node)) jobs.push_back(pictureJob(sheet, drawing, variant));
  });
  return jobs;
}

}  // namespace sb::bake
