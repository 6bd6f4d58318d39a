#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bake/xml_source.h"

namespace sb::bake {

// An element of a sheet that a picture's document may take in.
struct Fragment {
  const XmlSource* source;
  pugi::xml_node node;
  std::string markup;
};

// A named list of swatches: <swatch> elements, whose attributes are the values of variables.
struct Palette {
  const XmlSource* source;
  pugi::xml_node node;

  std::string_view name() const { return node.attribute("name").value(); }
};

// One SVG file, parsed, with the elements that can be referred to.
struct SheetFile {
  explicit SheetFile(const std::filesystem::path& file);

  XmlSource source;
  // The elements with an id and the <style>s, inside and outside <defs>. Only the former reach other sheets.
  std::vector<Fragment> shared;
  std::vector<Fragment> local;
};

// Parses each file under the art folder once, however many sheets include it. Safe to share between threads.
class SheetLibrary {
 public:
  explicit SheetLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  const SheetFile& open(const std::filesystem::path& file);

 private:
  std::filesystem::path folder_;
  std::mutex mutex_;
  std::map<std::filesystem::path, std::unique_ptr<SheetFile>> files_;
};

// A sheet with its includes spliced in: all the ids, styles and palettes that its pictures can use.
class Sheet {
 public:
  Sheet(SheetLibrary& library, const std::filesystem::path& file);

  const XmlSource& source() const { return files_.front()->source; }
  const std::vector<Palette>& palettes() const { return palettes_; }
  const std::vector<const Fragment*>& styles() const { return styles_; }
  // Null if there is none.
  const Fragment* fragment(std::string_view id) const;
  const Palette* palette(std::string_view name) const;

 private:
  void splice(SheetLibrary& library, const SheetFile& file);
  void add(const Fragment& fragment);
  void add(const Palette& palette);

  std::vector<const SheetFile*> files_;
  std::unordered_map<std::string_view, const Fragment*> fragments_;
  std::vector<const Fragment*> styles_;
  std::vector<Palette> palettes_;
};

}  // namespace sb::bake
