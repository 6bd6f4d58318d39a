#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace sb::bake {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Canvas = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;

// Draws an SVG document, at the size that it gives itself, into a PNG file.
void rasterise(const std::string& svg, const std::filesystem::path& file);

Surface loadPng(const std::filesystem::path& file);
void savePng(const Surface& surface, const std::filesystem::path& file);

}  // namespace sb::bake
