#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/render/image.h"

namespace sb {

/// Writes a picture of random bytes, which follow its file's name, and answers its path.
inline std::string writeNoisePicture(const std::filesystem::path& file, int width, int height) {
  Image image(width, height);
  std::minstd_rand chance(std::hash<std::string>()(file.filename()));
  for (std::uint8_t& byte : image.bytes()) byte = static_cast<std::uint8_t>(chance() >> 8);
  if (!image.savePng(file)) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace sb
