#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

// For levels that describe their tools and items in tables.

namespace sb {

/// The first row whose column has that value, or null: `findRow(kBrushes, &Brush::tool, tool->getName())`.
template <class Table, class Column, class Value>
auto* findRow(const Table& table, Column column, const Value& value) {
  const auto row = std::ranges::find(table, value, column);
  return row == std::end(table) ? nullptr : &*row;
}

/// The prefix, the number and ".png".
inline std::string numberedPicture(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number) + ".png";
}

}  // namespace sb
