#pragma once

#include <string_view>

#include "shell/singleton.h"

namespace sb {

// The shell's keys in the settings store.
inline constexpr std::string_view kLanguageKey = "language";
inline constexpr std::string_view kSoundKey = "sound_flag";
inline constexpr std::string_view kConsentKey = "yinsi_agree";
inline constexpr std::string_view kRatedKey = "has_pingfen";
inline constexpr std::string_view kServiceSwitchKey = "isAuthority";

/// Carries the language and the sound switch from one run to the next.
class LocalManager : public Singleton<LocalManager> {
 public:
  /// Hands both to their owners; once, before anything is built.
  static void readLocal();
  static void writeLocal_Language();
  static void writeLocal_Sound();

  /// Whether the player has agreed to the privacy terms.
  static bool hasConsent();
};

}  // namespace sb
