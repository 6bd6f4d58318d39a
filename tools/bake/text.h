#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb::bake {

// The parts of `text` between white space.
std::vector<std::string> words(std::string_view text);

std::string_view trimmed(std::string_view text);

// The value, if the whole text is one whole number.
std::optional<int> wholeNumber(std::string_view text);

// The finite numbers between white space; none if anything else is among them.
std::vector<double> numbers(std::string_view text);

}  // namespace sb::bake
