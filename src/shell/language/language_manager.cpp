#include "shell/language/language_manager.h"

#include <fmt/core.h>

#include "engine/storage/property_list.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/state/local_manager.h"

namespace sb {
namespace {

// In the order of the language numbers, from 1.
constexpr std::string_view kFileStems[] = {"zhongwen", "yingyu",  "alaboyu", "putaoyayu", "xibanyayu",
                                           "yuenanyu", "yinniyu", "eyu",     "fayu",      "hanyu",
                                           "riyu",     "taiyu",   "deyu"};

}  // namespace

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
  if (language == LANGUAGE_TYPE::Device) {
    SDKManager::getInstance()->getLanguage();
    // The phone named none of ours. Nothing is stored, so the next launch asks again, but no text may be blank.
    if (languageEntries_.empty()) readLanguage();
    return;
  }
  currentLanguage_ = language;
  SDKManager::getInstance()->ChangeLanguage();
  readLanguage();
  LocalManager::writeLocal_Language();
}

void LanguageManager::readLanguage() {
  languageEntries_.clear();
  if (!isLanguage(currentLanguage_)) return;
  const std::string_view stem = kFileStems[static_cast<int>(currentLanguage_) - 1];
  const Value file = loadPropertyList(fmt::format("language/language_{}.xml", stem));
  for (const Value& entry : file.items()) {
    if (entry.contains("id") && entry.contains("info"))
      languageEntries_.emplace(entry["id"].asString(), entry["info"].asString());
  }
}

std::string LanguageManager::getInfo(std::string_view id) const {
  const auto text = languageEntries_.find(id);
  return text == languageEntries_.end() ? std::string() : text->second;
}

}  // namespace sb
