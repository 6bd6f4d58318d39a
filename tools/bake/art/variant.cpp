/*
 * Lists the variants of a picture and fills their values into text. allOf multiplies out the
 * data-each axes, which give each variant its keys and swatches, then adds the swatches chosen by
 * data-palette. withKeys replaces {name} with a key. withVariables replaces var(--name) with the
 * attribute of a swatch, or else with the value after the comma.
 */
#include "bake/art/variant.h"

#include <fmt/core.h>

#include "bake/text.h"

namespace sb::bake {
namespace {

constexpr std::string_view kVariableStart = "var(--";
// Variables may be defined by others; a chain longer than this is a circle.
constexpr int kDeepestVariable = 8;

// Where the bracket closes that is open at `from`.
size_t closingBracket(std::string_view text, size_t from) {
  // Counts the bracket already open, so the inner pair in "a, rgb(1,2,3))" is passed over. A
  // double quote ends the search because the attribute ends there.
  int open = 1;
  for (size_t at = from; at < text.size() && text[at] != '"'; ++at) {
    if (text[at] == '(') ++open;
    if (text[at] == ')' && --open == 0) return at;
  }
  throw Undefined("var( is not closed", std::string(text.substr(from, text.find('"', from) - from)));
}

}  // namespace

// The nearest holder wins, starting with the node itself; the result is an empty attribute if
// there is none.
pugi::xml_attribute inherited(pugi::xml_node node, const char* name) {
  while (node && !node.attribute(name)) node = node.parent();
  return node.attribute(name);
}

std::vector<Variant> Variant::allOf(const Sheet& sheet, pugi::xml_node picture) {
  // Starts from one variant without keys, so a picture with no data-each still yields one.
  std::vector<Variant> variants = {Variant(sheet)};
  for (const std::string& axis : words(inherited(picture, "data-each").value())) {
    std::vector<Variant> combined;
    for (const Variant& variant : variants) {
      // A palette of 3 swatches and a range n=1..4 give 12 variants, with the first axis changing
      // slowest.
      for (Variant& next : variant.across(axis, picture)) combined.push_back(std::move(next));
    }
    variants = std::move(combined);
  }
  // Goes from the picture outwards after the axes are done. Swatches are searched in the order
  // they were added, so an axis beats a fixed choice and a near choice beats a farther one.
  for (pugi::xml_node holder = picture; holder; holder = holder.parent()) {
    for (const std::string& choice : words(holder.attribute("data-palette").value())) {
      for (Variant& variant : variants) variant.fixSwatch(choice, holder);
    }
  }
  return variants;
}

std::vector<Variant> Variant::across(const std::string& axis, pugi::xml_node picture) const {
  std::vector<Variant> variants;
  if (const Palette* palette = sheet_->palette(axis)) {
    for (pugi::xml_node swatch : palette->node.children("swatch")) {
      Variant& variant = variants.emplace_back(*this);
      variant.keys_[axis] = swatch.attribute("key").value();
      variant.swatches_.push_back(swatch);
    }
    return variants;
  }
  const size_t equals = axis.find('=');
  // If there is no equals sign, this search starts at npos and finds nothing, so one test covers
  // both mistakes.
  const size_t dots = axis.find("..", equals);
  if (dots == axis.npos) sheet_->source().fail(picture, fmt::format("\"{}\" is neither a palette nor a range", axis));
  // For n=1..4 the sign is at 1 and the dots at 3, which gives "1" and "4"; both ends belong to
  // the range.
  const auto first = wholeNumber(axis.substr(equals + 1, dots - equals - 1));
  const auto last = wholeNumber(axis.substr(dots + 2));
  if (!first || !last || *first > *last) sheet_->source().fail(picture, fmt::format("bad range \"{}\"", axis));
  for (int n = *first; n <= *last; ++n) variants.emplace_back(*this).keys_[axis.substr(0, equals)] = std::to_string(n);
  return variants;
}

void Variant::fixSwatch(const std::string& choice, pugi::xml_node holder) {
  // The keys go in first, so coat:{n} with n at 2 asks for the swatch 2 of the palette coat.
  const std::string filled = withKeys(choice);
  const size_t colon = filled.find(':');
  const Palette* palette = colon == filled.npos ? nullptr : sheet_->palette(filled.substr(0, colon));
  const pugi::xml_node swatch =
      palette ? palette->node.find_child_by_attribute("swatch", "key", filled.c_str() + colon + 1) : pugi::xml_node();
  if (!swatch) sheet_->source().fail(holder, fmt::format("there is no swatch \"{}\"", filled));
  swatches_.push_back(swatch);
}

std::string Variant::withKeys(std::string_view text) const {
  std::string result;
  size_t done = 0;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close == text.npos) break;
    const auto key = keys_.find(text.substr(open + 1, close - open - 1));
    // Unknown names keep their braces, as CSS rules must. The search goes on just inside, so
    // {fill:{tone}} still has its tone replaced.
    if (key == keys_.end()) continue;
    result.append(text.substr(done, open - done)).append(key->second);
    done = close + 1;
  }
  return result.append(text.substr(done));
}

std::string Variant::withVariables(std::string_view text, int depth) const {
  std::string result;
  size_t done = 0;
  for (size_t start = text.find(kVariableStart); start != text.npos; start = text.find(kVariableStart, done)) {
    const size_t nameStart = start + kVariableStart.size();
    const size_t close = closingBracket(text, nameStart);
    const std::string_view inside = text.substr(nameStart, close - nameStart);
    const size_t comma = inside.find(',');
    const std::string name(trimmed(inside.substr(0, comma)));
    const pugi::xml_attribute value = variable(name);
    if (!value && comma == inside.npos) throw Undefined(fmt::format("no swatch sets --{}", name), "--" + name);
    // A value of var(--a) for --a itself would recurse without end; depth grows by one with each
    // nested value.
    if (depth > kDeepestVariable) throw Undefined(fmt::format("--{} is defined by itself", name), "--" + name);
    result.append(text.substr(done, start - done));
    // A swatch's value may hold keys and further variables, so it is expanded in turn. The
    // bracket's content is handled here and the loop resumes after it.
    result.append(withVariables(value ? withKeys(value.value()) : trimmed(inside.substr(comma + 1)), depth + 1));
    done = close + 1;
  }
  return result.append(text.substr(done));
}

pugi::xml_attribute Variant::variable(const std::string& name) const {
  for (pugi::xml_node swatch : swatches_) {
    // An attribute that is present but empty counts as set, so it hides later swatches and the
    // fallback.
    if (const pugi::xml_attribute value = swatch.attribute(name.c_str())) return value;
  }
  for (const Palette& palette : sheet_->palettes()) {
    // Without a chosen swatch, the first swatch of each palette serves as the default, in the
    // order the palettes were added.
    if (const pugi::xml_attribute value = palette.node.child("swatch").attribute(name.c_str())) return value;
  }
  return {};
}

}  // namespace sb::bake
