/*
 * Builds the checks that attribute and key texts have to pass, each paired with the words that an
 * error uses to describe it. Most number forms rest on one helper that counts the numbers found in
 * the text. The checks run after the builder has returned, so they hold copies of what they need
 * rather than views.
 */
#include "bake/form.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/text.h"

namespace sb::bake::form {
namespace {

Form numbersCounting(size_t least, size_t most, std::string description) {
  return {std::move(description), [=](std::string_view text) {
            const size_t count = numbers(text).size();
            return count >= least && count <= most;
          }};
}

bool isColor(std::string_view text) {
  // The length is fixed, so "#1a2B3c" passes and the short "#fff" does not.
  return text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

}  // namespace

Form anyText() {
  return {"text", [](std::string_view) { return true; }};
}

Form whole() {
  return {"a whole number", [](std::string_view text) { return wholeNumber(text).has_value(); }};
}

Form wholeFrom(int least) {
  // An empty optional compares less than any number, so text that is no whole number is refused
  // too.
  return {fmt::format("a whole number from {} up", least),
          [=](std::string_view text) { return wholeNumber(text) >= least; }};
}

Form number() {
  return numbersCounting(1, 1, "a number");
}

Form numberWithin(double least, double most) {
  return {fmt::format("a number from {} to {}", least, most), [=](std::string_view text) {
            const std::vector<double> found = numbers(text);
            return found.size() == 1 && found[0] >= least && found[0] <= most;
          }};
}

Form pair() {
  return numbersCounting(2, 2, "two numbers");
}

Form oneOrTwoNumbers() {
  return numbersCounting(1, 2, "one or two numbers");
}

Form numberList() {
  // SIZE_MAX leaves the count open, but an empty list is refused.
  return numbersCounting(1, SIZE_MAX, "numbers");
}

Form color() {
  return {"#rrggbb", isColor};
}

Form colorList() {
  return {"one or more #rrggbb", [](std::string_view text) {
            const std::vector<std::string> colors = words(text);
            // all_of holds for an empty list, so that case is refused first.
            return !colors.empty() && std::ranges::all_of(colors, isColor);
          }};
}

Form boolean() {
  return oneOf("true false");
}

Form oneOf(std::string_view choices) {
  const std::vector<std::string> allowed = words(choices);
  return {fmt::format("one of {}", fmt::join(allowed, ", ")),
          [=](std::string_view text) { return std::ranges::find(allowed, text) != allowed.end(); }};
}

Form pathEndingIn(std::string_view ending) {
  return {fmt::format("a path that ends in {}", ending),
          [ending = std::string(ending)](std::string_view text) { return text.ends_with(ending); }};
}

}  // namespace sb::bake::form
