#include "shell/state/local_manager.h"

#include "engine/storage/settings.h"
#include "shell/language/language_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {

void LocalManager::readLocal() {
  const Settings& settings = Settings::getInstance();
  LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_TYPE{settings.getInt(kLanguageKey)});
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
