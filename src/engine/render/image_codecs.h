#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace sb {

/// The file formats behind Image. Each decoder gives nothing for bytes of another format.
std::optional<Image> decodePng(std::string_view bytes, int maxSide);
std::optional<Image> decodeJpeg(std::string_view bytes, int maxSide);
std::optional<std::string> encodePng(const Image& image);

}  // namespace sb
