#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bake/art/sheet.h"

namespace sb::bake {

// Something that a sheet uses and does not define. `needle` is how it was written, to find its line by.
struct Undefined : std::runtime_error {
  Undefined(const std::string& message, std::string written)
      : std::runtime_error(message), needle(std::move(written)) {}

  std::string needle;
};

// One combination of keys and swatches in which a picture is drawn.
class Variant {
 public:
  // Every combination that the element's `data-each` and `data-palette` ask for.
  static std::vector<Variant> allOf(const Sheet& sheet, pugi::xml_node picture);

  // Replaces each `{name}` and `var(--name)`. Throws Undefined for a variable that has no value.
  std::string apply(std::string_view text) const { return withVariables(withKeys(text), 0); }

 private:
  explicit Variant(const Sheet& sheet) : sheet_(&sheet) {}

  std::vector<Variant> across(const std::string& axis, pugi::xml_node picture) const;
  void fixSwatch(const std::string& choice, pugi::xml_node holder);
  std::string withKeys(std::string_view text) const;
  std::string withVariables(std::string_view text, int depth) const;
  pugi::xml_attribute variable(const std::string& name) const;

  const Sheet* sheet_;
  std::map<std::string, std::string, std::less<>> keys_;
  std::vector<pugi::xml_node> swatches_;
};

// The attribute of the element, or else of the nearest ancestor that has it.
pugi::xml_attribute inherited(pugi::xml_node node, const char* name);

}  // namespace sb::bake
