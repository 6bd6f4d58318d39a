#include "shell/state/local_manager.h"

#include "engine/storage/settings.h"
#include "shell/language/language_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {

void LocalManager::readLocal() {
  const Settings& settings = Settings::getInstance();
  // The game stores only languages, so any other number is damage, and reads as none chosen: the phone is asked.
  const LANGUAGE_TYPE stored{settings.getInt(kLanguageKey)};
  LanguageManager::getInstance()->setCurrentLanguage(isLanguage(stored) ? stored : LANGUAGE_TYPE::Device);
  sounds().setSoundFlag(settings.getBool(kSoundKey, true));
}

void LocalManager::writeLocal_Language() {
  Settings::getInstance().setInt(kLanguageKey, static_cast<int>(LanguageManager::getInstance()->getCurrentLanguage()));
}

void LocalManager::writeLocal_Sound() {
  Settings::getInstance().setBool(kSoundKey, sounds().getSoundFlag());
}

bool LocalManager::hasConsent() {
  return Settings::getInstance().getBool(kConsentKey);
}

}  // namespace sb
