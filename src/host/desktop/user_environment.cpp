/*
 * Works out the default options from environment variables and the desktop's own list of user
 * folders. Whatever is unset or unusable falls back to English or to a folder under HOME.
 */
#include "host/desktop/user_environment.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <regex>

namespace sb {
namespace {

namespace fs = std::filesystem;

// In the order of the game's language numbers, which start at 1.
constexpr std::array<std::string_view, 13> kLanguageCodes = {"zh", "en", "ar", "pt", "es", "vi", "id",
                                                             "ru", "fr", "ko", "ja", "th", "de"};

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  // A view can't be made from null, so unset and empty look the same to the callers.
  return value ? value : "";
}

int localeLanguage() {
  // The first variable that isn't empty decides, even when its language is unknown: LC_ALL=it_IT
  // gives English although LANG may say de_DE.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view locale = variable(name);
    if (locale.empty()) continue;
    // "de_AT.UTF-8" is cut to "de", found at index 12, and answers 13.
    const auto code = std::ranges::find(kLanguageCodes, locale.substr(0, locale.find_first_of("_.@")));
    return code == kLanguageCodes.end() ? Options::kEnglish : static_cast<int>(code - kLanguageCodes.begin()) + 1;
  }
  return Options::kEnglish;
}

fs::path xdgFolder(const char* name, const fs::path& fallback) {
  const fs::path folder = variable(name);
  // The XDG rules ask for absolute paths, so a relative one is ignored like an unset one.
  return folder.is_absolute() ? folder : variable("HOME") / fallback;
}

// The folder has a translated name, which the desktop notes in user-dirs.dirs.
fs::path picturesFolder() {
  const std::regex entry(R"re(XDG_PICTURES_DIR="(\$HOME/?)?(.*)")re");
  const fs::path home = variable("HOME");
  std::ifstream file(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(file, line);) {
    // The whole line has to match, which skips comments and other folders. "$HOME/Bilder" gives
    // Bilder under home; an absolute path replaces `home` in the join.
    if (std::smatch match; std::regex_match(line, match, entry)) return home / match.str(2);
  }
  return home / "Pictures";
}

}  // namespace

Options optionsOfThisUser() {
  return {.deviceLanguage = localeLanguage(),
          .data = xdgFolder("XDG_DATA_HOME", ".local/share") / "something-blue",
          .pictures = picturesFolder()};
}

}  // namespace sb
