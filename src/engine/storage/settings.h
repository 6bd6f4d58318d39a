#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sb {

// The key-value store that outlives a run: one small file in the writable folder, read on first use and replaced at
// every change. A damaged file reads as empty. Without a writable folder the values last as long as the process.
class Settings {
 public:
  static Settings& getInstance();

  Settings();

  bool getBool(std::string_view key, bool fallback = false) const;
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;

  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);

 private:
  template <typename Number>
  Number get(std::string_view key, Number fallback) const;
  void set(std::string_view key, std::string text);
  void save() const;

  std::string path_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace sb
