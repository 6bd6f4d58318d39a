#pragma once

#include <string_view>

#include "engine/storage/value.h"

namespace sb {

// The root of an XML property list; a null value when the text is not one.
Value parsePropertyList(std::string_view xml);

// The same for a resource, which is recorded as missing when it is absent or damaged.
Value loadPropertyList(std::string_view path);

}  // namespace sb
