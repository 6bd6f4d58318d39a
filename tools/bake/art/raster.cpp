/*
 * Draws SVG text with librsvg onto a cairo surface and moves surfaces to and from PNG files.
 * Errors of both libraries become exceptions, and smart pointers own the handles, so a throw at
 * any step still releases them.
 */
#include "bake/art/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

namespace sb::bake {
namespace {

[[noreturn]] void fail(GError* error) {
  // The exception copies the message before owned frees the error. A null error is allowed and
  // gives the general message.
  const std::unique_ptr<GError, Releaser<g_error_free>> owned(error);
  throw std::runtime_error(error ? error->message : "cannot be drawn");
}

void check(cairo_status_t status, const std::filesystem::path& file) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), cairo_status_to_string(status)));
  }
}

}  // namespace

void rasterise(const std::string& svg, const std::filesystem::path& file) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, Releaser<g_object_unref>> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) fail(error);

  RsvgRectangle viewport{};
  rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height);
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(viewport.width),
                                                   static_cast<int>(viewport.height)));
  const Canvas canvas(cairo_create(surface.get()));
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) fail(error);
  savePng(surface, file);
}

Surface loadPng(const std::filesystem::path& file) {
  Surface surface(cairo_image_surface_create_from_png(file.c_str()));
  // cairo returns a surface even when reading fails and records the error in it, so a null test
  // would miss it.
  check(cairo_surface_status(surface.get()), file);
  return surface;
}

void savePng(const Surface& surface, const std::filesystem::path& file) {
  // The status also covers an earlier error of the surface itself, such as a failed creation.
  check(cairo_surface_write_to_png(surface.get(), file.c_str()), file);
}

}  // namespace sb::bake
