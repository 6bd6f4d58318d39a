/*
 * Splits text at white space and reads numbers from it; input that does not parse gives an empty
 * result instead of an exception.
 */
#include "bake/text.h"

#include <charconv>
#include <cmath>

namespace sb::bake {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

template <typename Number>
std::optional<Number> parse(std::string_view text) {
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // Stopping early counts as failure, so "12x" is no number, and neither is a value out of range.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> found;
  for (size_t start = text.find_first_not_of(kSpace); start != text.npos;) {
    const size_t end = text.find_first_of(kSpace, start);
    // For a word that ends the text, `end` is npos: substr clamps the length, and the next search
    // finds nothing.
    found.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSpace, end);
  }
  return found;
}

// The result is a view into `text` and lasts only as long as its characters do.
std::string_view trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(kSpace);
  if (start == text.npos) return {};
  return text.substr(start, text.find_last_not_of(kSpace) + 1 - start);
}

std::optional<int> wholeNumber(std::string_view text) {
  return parse<int>(text);
}

std::vector<double> numbers(std::string_view text) {
  std::vector<double> found;
  for (const std::string& word : words(text)) {
    const auto value = parse<double>(word);
    // from_chars also reads "inf" and "nan", hence the second test.
    if (!value || !std::isfinite(*value)) return {};
    found.push_back(*value);
  }
  return found;
}

}  // namespace sb::bake
