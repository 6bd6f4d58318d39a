#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

// What the readers of a scene file's nodes and of its timeline share. A value that is absent or malformed is nothing.

namespace sb::scene_xml {

/// Parses the file into `document` and answers its root element; an empty one, and a record, if it is unusable.
pugi::xml_node open(const std::string& path, pugi::xml_document& document);

/// Ids are only unique in their file, and files nest.
std::string trackId(std::string_view path, std::string_view id);

std::optional<float> number(pugi::xml_attribute attribute);
/// "x y", or one number for both.
std::optional<Vec2> pair(pugi::xml_attribute attribute);
/// "#rrggbb".
std::optional<Color> color(pugi::xml_attribute attribute);

}  // namespace sb::scene_xml
