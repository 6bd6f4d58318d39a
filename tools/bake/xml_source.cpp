/*
 * Loads an XML file and turns the parser's byte offsets into line numbers for error messages. The
 * constructor records where the lines start before it parses, as even a syntax error is located
 * through that table. Later checks go through fail, which throws with the place of the node.
 */
#include "bake/xml_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "bake/files.h"

namespace sb::bake {

XmlSource::XmlSource(std::filesystem::path file, std::string_view rootName) : file_(std::move(file)) {
  const std::string text = readFile(file_);
  lineStarts_.push_back(0);
  for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) {
    lineStarts_.push_back(static_cast<ptrdiff_t>(end + 1));
  }
  const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
  if (!result) throw SourceError(locate(result.offset), result.description());
  if (!isNamed(root(), rootName)) fail(root(), fmt::format("the root must be <{}>", rootName));

  // The parser lets this pass, and its readers would disagree on which of the two holds.
  eachElement(root(), [this](pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      // A lookup by name finds the first attribute of that name, so a second one differs from what
      // it returns.
      if (node.attribute(attribute.name()) != attribute) fail(node, fmt::format("{} is set twice", attribute.name()));
    }
  });
}

void XmlSource::fail(pugi::xml_node node, const std::string& message) const {
  throw SourceError(locate(node), message);
}

void XmlSource::expect(pugi::xml_node node, std::string_view name, std::string_view value, const Form& form) const {
  if (!form.accepts(value)) fail(node, fmt::format("{} must be {}, not \"{}\"", name, form.description, value));
}

Location XmlSource::locate(ptrdiff_t offset) const {
  return {file_, static_cast<int>(std::ranges::upper_bound(lineStarts_, offset) - lineStarts_.begin())};
}

std::string markup(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

}  // namespace sb::bake
