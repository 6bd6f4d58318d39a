#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace CLI {
class App;
}

namespace sb {

/// The phone that the desktop pretends to be.
struct Options {
  static constexpr int kEnglish = 2;

  Size size{680, 1210};
  /// The strip at the top that a notch would cover.
  int inset = 0;
  /// The height of the placeholder banner; 0 for none.
  int banner = 0;
  int deviceLanguage = kEnglish;
  std::filesystem::path data;
  std::filesystem::path pictures;
  std::string service;
  std::optional<std::uint32_t> seed;
};

/// Adds the options that the game and the driver share. What `options` holds now are their defaults.
void addOptions(CLI::App& commandLine, Options& options);

/// Parses the command line. When the program has to end here, after the help or one line on a bad option, answers its
/// exit code.
std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv);

/// The folder `resources` beside the folder that holds the program.
std::filesystem::path findResources();

}  // namespace sb
