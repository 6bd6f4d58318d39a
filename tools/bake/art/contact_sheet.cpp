/*
 * Loads the baked pictures that match, packs them into rows and paints each with its labels onto
 * one sheet. The cells carry the state: matchingCells fills in path and picture, layOut sets place
 * and scale, and drawCell reads them, so drawing must follow the last layout. The layout is
 * repeated with a smaller limit while the sheet is too tall.
 */
#include "bake/art/contact_sheet.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/art/raster.h"
#include "bake/files.h"

namespace sb::bake {
namespace {

constexpr double kLongestSide = 1600;
constexpr double kGap = 8;
constexpr double kNarrowestCell = 84;
constexpr double kLineHeight = 12;
constexpr double kLabelHeight = 2 * kLineHeight + 2;
constexpr double kFontSize = 11;
constexpr double kShrinkStep = 0.95;
constexpr double kSmallestLimit = 16;

struct Cell {
  std::filesystem::path path;
  Surface picture;
  double x = 0;
  double y = 0;
  double scale = 1;

  int width() const { return cairo_image_surface_get_width(picture.get()); }
  int height() const { return cairo_image_surface_get_height(picture.get()); }
  // The width a cell takes up in its row, which may exceed the picture's: an icon 20 wide still
  // gets 84, so that its labels have space.
  double room() const { return std::max(kNarrowestCell, std::ceil(width() * scale)); }
};

struct Extent {
  double width = 0;
  double height = 0;
};

std::vector<Cell> matchingCells(const std::filesystem::path& resources, const std::vector<std::string>& patterns) {
  auto files = filesBelow(resources, ".png");
  // strverscmp compares runs of digits as numbers, so walk2.png comes before walk10.png.
  std::ranges::sort(files, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
  std::vector<Cell> cells;
  // Cells follow the order of the patterns, then that of the files; a file that two patterns match
  // gets two cells.
  for (const std::string& pattern : patterns) {
    const size_t before = cells.size();
    for (const auto& file : files) {
      const auto path = file.lexically_relative(resources);
      // With no flags set, * also matches slashes, so one pattern can reach into subfolders.
      if (fnmatch(pattern.c_str(), path.c_str(), 0) == 0) cells.push_back({path, loadPng(file)});
    }
    if (cells.size() == before) throw std::runtime_error(fmt::format("no baked picture matches {}", pattern));
  }
  return cells;
}

// Fills rows from the left. Only pictures with a side over `limit` shrink, so icons stay readable beside backgrounds.
Extent layOut(std::vector<Cell>& cells, double limit) {
  Extent extent;
  double x = kGap;
  double y = kGap;
  for (Cell& cell : cells) {
    // With a limit of 400, a picture of 800 x 200 gets 0.5 and one of 300 x 300 stays at 1.
    cell.scale = std::min(1.0, limit / std::max(cell.width(), cell.height()));
    // The second condition keeps the first cell of a row from wrapping, which would only leave an
    // empty row.
    if (x + cell.room() + kGap > kLongestSide && x > kGap) {
      x = kGap;
      // The height so far already includes the labels and gap under the tallest cell, so the new
      // row clears them all.
      y = extent.height;
    }
    cell.x = x;
    cell.y = y;
    x += cell.room() + kGap;
    extent.width = std::max(extent.width, x);
    extent.height = std::max(extent.height, y + std::ceil(cell.height() * cell.scale) + kLabelHeight + kGap);
  }
  return extent;
}

void drawLabel(cairo_t* canvas, std::string text, const Cell& cell, double baseline) {
  // Names differ at their ends, so a long one loses its start.
  cairo_text_extents_t size;
  while (cairo_text_extents(canvas, text.c_str(), &size), size.x_advance > cell.room()) text.erase(0, 1);
  cairo_move_to(canvas, cell.x, baseline);
  cairo_show_text(canvas, text.c_str());
}

void drawCell(cairo_t* canvas, const Cell& cell) {
  cairo_save(canvas);
  cairo_translate(canvas, cell.x, cell.y);
  cairo_scale(canvas, cell.scale, cell.scale);
  cairo_rectangle(canvas, 0, 0, cell.width(), cell.height());
  cairo_set_source_rgb(canvas, 0.60, 0.63, 0.69);
  // Keeps the path, so that the picture fills the same rectangle and this grey shows through its
  // transparent parts.
  cairo_fill_preserve(canvas);
  cairo_set_source_surface(canvas, cell.picture.get(), 0, 0);
  cairo_fill(canvas);
  cairo_restore(canvas);

  // The canvas is back in sheet units here, so the scale has to be applied by hand.
  const double bottom = cell.y + cell.height() * cell.scale;
  const std::string shrunk = cell.scale < 1 ? fmt::format(" at {:.0f}%", cell.scale * 100) : "";
  cairo_set_source_rgb(canvas, 1, 1, 1);
  drawLabel(canvas, (cell.path.parent_path() / cell.path.stem()).string(), cell, bottom + kLineHeight);
  cairo_set_source_rgb(canvas, 0.8, 0.83, 0.88);
  drawLabel(canvas, fmt::format("{}x{}{}", cell.width(), cell.height(), shrunk), cell, bottom + 2 * kLineHeight);
}

}  // namespace

void writeContactSheet(const std::filesystem::path& resources, const std::vector<std::string>& patterns,
                       const std::filesystem::path& file) {
  std::vector<Cell> cells = matchingCells(resources, patterns);
  // 1584, the widest that fits between the two outer gaps.
  double limit = kLongestSide - 2 * kGap;
  // The retries go 1584, 1504.8, 1429.56 and so on. They end once the limit is no longer above 16,
  // even if the sheet is still too tall.
  Extent extent = layOut(cells, limit);
  while (extent.height > kLongestSide && limit > kSmallestLimit) extent = layOut(cells, limit *= kShrinkStep);

  const Surface sheet(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(extent.width), static_cast<int>(extent.height)));
  const Canvas canvas(cairo_create(sheet.get()));
  cairo_set_source_rgb(canvas.get(), 0.38, 0.41, 0.48);
  cairo_paint(canvas.get());
  cairo_set_font_size(canvas.get(), kFontSize);
  for (const Cell& cell : cells) drawCell(canvas.get(), cell);
  savePng(sheet, file);
}

}  // namespace sb::bake
