/*
 * Looks into the variant of a Value for one kind at a time, through two helpers that deal with a
 * mismatch. Indexing goes through entries(), so a key looked up in anything but a dictionary
 * searches an empty one and ends at null.
 */
#include "engine/storage/value.h"

#include <cmath>
#include <limits>

namespace sb {
namespace {

// The range is checked first, because converting a double that does not fit is undefined. As an
// int, 2.9 gives 2, while 3e9 and NaN give the fallback.
template <typename Number>
Number narrowed(const double* number, Number fallback) {
  const bool fits = number && std::abs(*number) <= static_cast<double>(std::numeric_limits<Number>::max());
  return fits ? static_cast<Number>(*number) : fallback;
}

template <typename Container>
const Container& orEmpty(const Container* container) {
  // Static, so that the reference outlives the call.
  static const Container empty;
  return container ? *container : empty;
}

}  // namespace

bool Value::asBool(bool fallback) const {
  const bool* flag = std::get_if<bool>(&content_);
  return flag ? *flag : fallback;
}

int Value::asInt(int fallback) const {
  return narrowed(std::get_if<double>(&content_), fallback);
}

float Value::asFloat(float fallback) const {
  return narrowed(std::get_if<double>(&content_), fallback);
}

std::string Value::asString(std::string_view fallback) const {
  const std::string* text = std::get_if<std::string>(&content_);
  return text ? *text : std::string(fallback);
}

const Value::Array& Value::items() const {
  return orEmpty(std::get_if<Array>(&content_));
}

const Value::Dictionary& Value::entries() const {
  return orEmpty(std::get_if<Dictionary>(&content_));
}

const Value& Value::operator[](std::string_view key) const {
  static const Value null;
  // When a name is repeated, the first entry wins.
  for (const auto& [name, value] : entries()) {
    if (name == key) return value;
  }
  return null;
}

}  // namespace sb
