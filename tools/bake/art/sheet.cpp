/*
 * Parses art sheets and joins each with its includes into one set of ids, styles and palettes.
 * SheetFile sorts the elements by whether they lie in defs, SheetLibrary keeps each parsed file,
 * and Sheet walks the includes depth first. A Sheet holds pointers into the library's files, so
 * the library must outlive it.
 */
#include "bake/art/sheet.h"

#include <fmt/core.h>

#include <algorithm>

namespace sb::bake {
namespace {

bool isInDefs(pugi::xml_node node) {
  return node && (isNamed(node, "defs") || isInDefs(node.parent()));
}

}  // namespace

// The fragments point to this object's own source, so it must not move; the library therefore
// holds it through a unique_ptr.
SheetFile::SheetFile(const std::filesystem::path& file) : source(file, "svg") {
  eachElement(source.root(), [this](pugi::xml_node node) {
    if (isNamed(node, "feDropShadow")) source.fail(node, "feDropShadow is not drawn: blur, offset and merge instead");
    if (isNamed(node, "text")) source.fail(node, "<text> depends on the machine's fonts: draw letters as paths");
    if (node.attribute("id") || isNamed(node, "style")) {
      (isInDefs(node) ? shared : local).push_back({&source, node, markup(node)});
    }
  });
}

const SheetFile& SheetLibrary::open(const std::filesystem::path& file) {
  // Normalised so that a/../b.svg and b.svg share one entry.
  const std::filesystem::path path = file.lexically_normal();
  const std::scoped_lock lock(mutex_);
  std::unique_ptr<SheetFile>& parsed = files_[path];
  // Parsed under the lock, so a second thread waits instead of parsing again. If parsing throws,
  // the entry stays null and the next call tries again.
  if (!parsed) parsed = std::make_unique<SheetFile>(path);
  return *parsed;
}

Sheet::Sheet(SheetLibrary& library, const std::filesystem::path& file) {
  const SheetFile& own = library.open(file);
  splice(library, own);
  // Done for the sheet's own file only, so ids outside the defs of an included sheet stay unknown
  // here.
  for (const Fragment& fragment : own.local) add(fragment);
}

const Fragment* Sheet::fragment(std::string_view id) const {
  const auto found = fragments_.find(id);
  return found == fragments_.end() ? nullptr : found->second;
}

const Palette* Sheet::palette(std::string_view name) const {
  const auto found = std::ranges::find(palettes_, name, &Palette::name);
  return found == palettes_.end() ? nullptr : &*found;
}

void Sheet::splice(SheetLibrary& library, const SheetFile& file) {
  // The library gives one object per path, so comparing addresses is enough. This ends circular
  // includes and keeps a sheet included twice from clashing with its own ids.
  if (std::ranges::find(files_, &file) != files_.end()) return;
  files_.push_back(&file);
  for (pugi::xml_node metadata : file.source.root().children("metadata")) {
    for (pugi::xml_node node : metadata.children()) {
      if (isNamed(node, "palette")) add(Palette{&file.source, node});
      if (!isNamed(node, "include")) continue;
      const std::filesystem::path included = library.folder() / node.attribute("href").value();
      if (!is_regular_file(included)) file.source.fail(node, fmt::format("there is no sheet {}", included.string()));
      splice(library, library.open(included));
    }
  }
  // Comes after the includes, so a file's own styles follow theirs and win between rules of equal
  // weight.
  for (const Fragment& fragment : file.shared) add(fragment);
}

void Sheet::add(const Fragment& fragment) {
  if (isNamed(fragment.node, "style")) {
    styles_.push_back(&fragment);
    return;
  }
  // The key is a view of the attribute's text, which lives as long as the parsed file.
  const auto [entry, isNew] = fragments_.emplace(fragment.node.attribute("id").value(), &fragment);
  if (isNew) return;
  const Location first = entry->second->source->locate(entry->second->node);
  fragment.source->fail(fragment.node, fmt::format("the id \"{}\" is already used at {}", entry->first, first.text()));
}

void Sheet::add(const Palette& added) {
  if (const Palette* first = palette(added.name())) {
    added.source->fail(added.node, fmt::format("the palette \"{}\" is already defined at {}", added.name(),
                                               first->source->locate(first->node).text()));
  }
  // The first swatch supplies default values, and a palette without any would leave an axis with
  // no variants.
  if (added.name().empty() || !added.node.child("swatch")) {
    added.source->fail(added.node, "a palette needs a name and at least one swatch");
  }
  palettes_.push_back(added);
}

}  // namespace sb::bake
