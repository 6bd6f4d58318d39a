#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace sb {

/// The file formats behind Image. Each reader gives nothing for bytes of another format.
std::optional<Image> decodePng(std::string_view bytes, int maxSide);
std::optional<Image> decodeJpeg(std::string_view bytes, int maxSide);
/// The size in the header alone, without the pixels.
std::optional<PixelSize> readPngSize(std::string_view bytes, int maxSide);
std::optional<PixelSize> readJpegSize(std::string_view bytes, int maxSide);
std::optional<std::string> encodePng(const Image& image);

}  // namespace sb
