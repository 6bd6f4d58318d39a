/*
 * Reads blank-separated words through one piece of state, `rest_`, a view of what is still unread.
 * No blank is left at either end of it, so `empty()` tells whether an argument follows. The views
 * point into the caller's line, which must outlive them.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace sb {

/// Reads a command line from left to right. What is missing, malformed or left over throws std::invalid_argument.
class Arguments {
 public:
  // For a line of blanks alone, npos + 1 wraps to 0 and the view becomes empty.
  explicit Arguments(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
    skipBlanks();
  }

  bool empty() const { return rest_.empty(); }

  std::string_view word(const std::string& what) {
    if (empty()) throw std::invalid_argument(what + " is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    skipBlanks();
    return word;
  }

  template <class Number>
  Number number(const std::string& what, Number least, Number most) {
    const std::string_view text = word(what);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `12x` fails because parsing stops before the `x`. The range test is negated so that NaN,
    // which compares false with everything, fails too.
    if (error != std::errc() || end != text.data() + text.size() || !(number >= least && number <= most)) {
      throw std::invalid_argument(what + " is not a number in its range");
    }
    return number;
  }

  /// All that is left, blanks inside it included.
  std::string rest() { return std::string(std::exchange(rest_, {})); }

  void end() const {
    if (!empty()) throw std::invalid_argument("too many arguments");
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

  std::string_view rest_;
};

}  // namespace sb
