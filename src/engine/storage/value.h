#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sb {

// One node of a property list. Reading never fails: what is absent or of another kind gives the fallback, so
// lookups chain, as in `list.items()[0]["info"].asString()`.
class Value {
 public:
  using Array = std::vector<Value>;
  using Dictionary = std::vector<std::pair<std::string, Value>>;

  Value() = default;
  explicit Value(bool flag) : content_(flag) {}
  explicit Value(double number) : content_(number) {}
  explicit Value(std::string text) : content_(std::move(text)) {}
  explicit Value(const char* text) : Value(std::string(text)) {}
  explicit Value(Array items) : content_(std::move(items)) {}
  explicit Value(Dictionary entries) : content_(std::move(entries)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
  bool isString() const { return std::holds_alternative<std::string>(content_); }
  bool isArray() const { return std::holds_alternative<Array>(content_); }
  bool isDictionary() const { return std::holds_alternative<Dictionary>(content_); }

  bool asBool(bool fallback = false) const;
  int asInt(int fallback = 0) const;
  float asFloat(float fallback = 0) const;
  std::string asString(std::string_view fallback = {}) const;
  const Array& items() const;
  const Dictionary& entries() const;

  // The entry of a dictionary; a null value when there is none.
  const Value& operator[](std::string_view key) const;
  bool contains(std::string_view key) const { return !(*this)[key].isNull(); }

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Dictionary> content_;
};

}  // namespace sb
