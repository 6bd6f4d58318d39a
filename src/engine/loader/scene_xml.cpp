/*
 * Opens scene files and turns attribute text into numbers, pairs and colours. Numbers and pairs
 * share takeNumber, which consumes text from the front so that a second call reads the next value.
 */
#include "engine/loader/scene_xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/missing.h"
#include "engine/storage/files.h"

namespace sb::scene_xml {
namespace {

// Far beyond any real scene, and small enough to be cast to an int.
constexpr float kLargestNumber = 1e6f;

/// Reads a number off the front of the text.
std::optional<float> takeNumber(std::string_view& text) {
  // Text of nothing but spaces yields npos, which min turns into the full length.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as a negation so that NaN, which from_chars accepts and which fails every comparison,
  // is refused as well.
  if (error != std::errc{} || !(std::abs(value) <= kLargestNumber)) return std::nullopt;
  text.remove_prefix(end - text.data());
  return value;
}

}  // namespace

// The answered node is only a handle into the document, so the caller must keep the document alive
// while using it.
pugi::xml_node open(const std::string& path, pugi::xml_document& document) {
  const std::optional<std::string> bytes = Files::getInstance().read(path);
  const bool parsed = bytes && document.load_buffer(bytes->data(), bytes->size());
  const pugi::xml_node root = parsed ? document.child("scene") : pugi::xml_node{};
  if (!root) recordMissing(path);
  return root;
}

std::string trackId(std::string_view path, std::string_view id) {
  return fmt::format("{}#{}", path, id);
}

std::optional<float> number(pugi::xml_attribute attribute) {
  std::string_view text = attribute.value();
  return takeNumber(text);
}

std::optional<Vec2> pair(pugi::xml_attribute attribute) {
  std::string_view text = attribute.value();
  const std::optional<float> x = takeNumber(text);
  if (!x) return std::nullopt;
  // "3 4" gives (3, 4) and "3" gives (3, 3); an unreadable second number also falls back to the
  // first.
  return Vec2{*x, takeNumber(text).value_or(*x)};
}

std::optional<Color> color(pugi::xml_attribute attribute) {
  const std::string_view text = attribute.value();
  // sizeof counts the closing zero, hence the minus one: exactly seven characters are accepted.
  if (text.size() != sizeof "#rrggbb" - 1 || text.front() != '#') return std::nullopt;
  unsigned rgb = 0;
  // Parsing must reach the end, so a stray character among the six digits refuses the colour.
  // "#ff8000" splits into 255, 128 and 0.
  if (std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end()) return std::nullopt;
  return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
               static_cast<std::uint8_t>(rgb)};
}

}  // namespace sb::scene_xml
