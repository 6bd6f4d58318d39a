#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/form.h"
#include "bake/job.h"

namespace sb::bake {

// A parsed XML file that can tell on which line each of its elements stands.
class XmlSource {
 public:
  // Throws a SourceError if the file is malformed or its root is not a `rootName`.
  XmlSource(std::filesystem::path file, std::string_view rootName);

  const std::filesystem::path& file() const { return file_; }
  pugi::xml_node root() const { return document_.document_element(); }
  Location locate(pugi::xml_node node) const { return locate(node.offset_debug()); }
  [[noreturn]] void fail(pugi::xml_node node, const std::string& message) const;
  // Fails at `node` unless the `value` that it gives for `name` has the form.
  void expect(pugi::xml_node node, std::string_view name, std::string_view value, const Form& form) const;

 private:
  Location locate(ptrdiff_t offset) const;

  std::filesystem::path file_;
  std::vector<ptrdiff_t> lineStarts_;
  pugi::xml_document document_;
};

// The element with all that it holds, without comments or indentation.
std::string markup(pugi::xml_node node);

// Calls `visit` with the element and each element below it, in the order of the file.
template <typename Visit>
void eachElement(pugi::xml_node node, const Visit& visit) {
  if (node.type() != pugi::node_element) return;
  visit(node);
  for (pugi::xml_node child : node.children()) eachElement(child, visit);
}

inline bool isNamed(pugi::xml_node node, std::string_view name) {
  return node.name() == name;
}

}  // namespace sb::bake
