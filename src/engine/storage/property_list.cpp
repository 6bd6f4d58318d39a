/*
 * Turns an XML property list into a tree of Values. readValue() picks a reader by element name,
 * and the array and dictionary readers call it again one level deeper. Whatever cannot be read
 * becomes null in its place, while the rest of the tree is kept.
 */
#include "engine/storage/property_list.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/core/missing.h"
#include "engine/storage/files.h"

namespace sb {
namespace {

// Keeps a damaged file from exhausting the stack.
constexpr int kDeepestNesting = 32;

Value readValue(pugi::xml_node element, int depth);

Value readNumber(std::string_view text) {
  // from_chars accepts neither leading blanks nor a plus sign. For blank text the search gives
  // npos, which min() cuts to the length, leaving nothing to parse and so a null.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
  double number = 0;
  const bool valid = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
  return valid ? Value(number) : Value();
}

Value readArray(pugi::xml_node array, int depth) {
  Value::Array items;
  for (pugi::xml_node item : array.children()) items.push_back(readValue(item, depth + 1));
  return Value(std::move(items));
}

Value readDictionary(pugi::xml_node dictionary, int depth) {
  Value::Dictionary entries;
  for (pugi::xml_node key : dictionary.children("key")) {
    // The value is the element right after its key; a key with nothing after it gets null.
    entries.emplace_back(key.child_value(), readValue(key.next_sibling(), depth + 1));
  }
  return Value(std::move(entries));
}

Value readValue(pugi::xml_node element, int depth) {
  // The root has depth 0, so depth 32 is still read and 33 becomes null.
  if (depth > kDeepestNesting) return {};
  const std::string_view kind = element.name();
  if (kind == "string") return Value(element.child_value());
  if (kind == "integer" || kind == "real") return readNumber(element.child_value());
  if (kind == "true" || kind == "false") return Value(kind == "true");
  if (kind == "array") return readArray(element, depth);
  if (kind == "dict") return readDictionary(element, depth);
  return {};
}

}  // namespace

Value parsePropertyList(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return {};
  return readValue(document.child("plist").first_child(), 0);
}

Value loadPropertyList(std::string_view path) {
  Value root = parsePropertyList(Files::getInstance().read(path).value_or(""));
  // A missing file, damaged XML and an unknown root element all arrive here as null and are
  // recorded alike.
  if (root.isNull()) recordMissing(path);
  return root;
}

}  // namespace sb
