#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "shell/singleton.h"

namespace sb {

/// The languages, numbered as the settings store, the phone and the tags of the scene files know them.
enum class LANGUAGE_TYPE {
  Device = 0,  ///< no language: the phone is asked for its own
  Chinese = 1,
  English = 2,
  Arabic = 3,
  Portuguese = 4,
  Spanish = 5,
  Vietnamese = 6,
  Indonesian = 7,
  Russian = 8,
  French = 9,
  Korean = 10,
  Japanese = 11,
  Thai = 12,
  German = 13,
};

constexpr bool isLanguage(LANGUAGE_TYPE language) {
  return language >= LANGUAGE_TYPE::Chinese && language <= LANGUAGE_TYPE::German;
}

/// Holds the current language and its texts. Views read it when they are built; nothing is redrawn in place.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  LANGUAGE_TYPE getCurrentLanguage() const { return currentLanguage_; }
  /// Chinese has pictures of its own in several places.
  bool isChinese() const { return currentLanguage_ == LANGUAGE_TYPE::Chinese; }
  /// Tells the phone, loads the texts and stores the choice.
  void setCurrentLanguage(LANGUAGE_TYPE language);
  /// Loads the texts of the current language.
  void readLanguage();

  /// The text of a key such as "0_1_4"; empty when there is none.
  std::string getInfo(std::string_view id) const;

 private:
  LANGUAGE_TYPE currentLanguage_ = LANGUAGE_TYPE::Chinese;
  std::map<std::string, std::string, std::less<>> languageEntries_;
};

}  // namespace sb
