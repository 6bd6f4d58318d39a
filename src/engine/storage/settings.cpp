/*
 * Keeps the settings as text in a map and mirrors them to an XML file. The constructor fills the
 * map from the file, and the getters parse the text anew at each call. The typed setters turn
 * their number into text and hand it to set(), which rewrites the whole file through save(). An
 * empty path_ is what turns saving off.
 */
#include "engine/storage/settings.h"

#include <fmt/format.h>

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/missing.h"
#include "engine/storage/files.h"

namespace sb {
namespace {

constexpr std::string_view kFileName = "settings.xml";

}  // namespace

Settings& Settings::getInstance() {
  static Settings settings;
  return settings;
}

Settings::Settings() {
  const Files& files = Files::getInstance();
  if (files.writableFolder().empty()) return;
  path_ = files.writablePath(kFileName);
  const std::optional<std::string> xml = files.read(path_);
  // No file is the normal state before the first change, so it is not recorded as missing. path_
  // is set by now, so that change creates the file.
  if (!xml) return;

  pugi::xml_document document;
  // Text that parses but has another root counts as damaged too. The next change overwrites it.
  if (!document.load_buffer(xml->data(), xml->size()) || !document.child("settings")) {
    recordMissing(kFileName);
    return;
  }
  for (pugi::xml_node setting : document.child("settings").children("setting")) {
    // When a key is repeated, the last one wins.
    values_[setting.attribute("key").value()] = setting.attribute("value").value();
  }
}

// Reads the number at the start of the text and ignores what follows: as an int, "12.5" gives 12.
// Text with no number at its start, or one out of range, gives the fallback.
template <typename Number>
Number Settings::get(std::string_view key, Number fallback) const {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return fallback;
  const std::string& text = entry->second;
  Number number{};
  return std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc() ? number : fallback;
}

// Goes through int, so any stored number but 0 is true.
bool Settings::getBool(std::string_view key, bool fallback) const {
  return get<int>(key, fallback) != 0;
}

int Settings::getInt(std::string_view key, int fallback) const {
  return get(key, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
  return get(key, fallback);
}

void Settings::setBool(std::string_view key, bool value) {
  setInt(key, value);
}

void Settings::setInt(std::string_view key, int value) {
  set(key, fmt::to_string(value));
}

void Settings::setFloat(std::string_view key, float value) {
  set(key, fmt::to_string(value));
}

void Settings::set(std::string_view key, std::string text) {
  values_[std::string(key)] = std::move(text);
  if (!path_.empty()) save();
}

void Settings::save() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("settings");
  for (const auto& [key, value] : values_) {
    pugi::xml_node setting = root.append_child("setting");
    setting.append_attribute("key") = key.c_str();
    setting.append_attribute("value") = value.c_str();
  }
  std::ostringstream xml;
  document.save(xml, "  ");
  Files::write(path_, xml.view());
}

}  // namespace sb
