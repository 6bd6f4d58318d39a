/*
 * Describes the command line to CLI11 and turns its outcome into an exit code. addOptions() ties
 * the options to the fields of an Options, so one that is not given keeps the value already there.
 * The ties are references: the Options must live until parseCommandLine() has run.
 */
#include "host/desktop/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <regex>

#include "engine/core/log.h"

namespace sb {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 4096;
constexpr int kBadUsage = 2;

Size parseSize(const std::string& text) {
  // The whole text must match, so "680x1210" passes and "680x1210px" does not. "99x500" matches
  // but fails the range check below.
  if (std::smatch match; std::regex_match(text, match, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
    const Size size{std::stof(match[1]), std::stof(match[2])};
    if (std::min(size.width, size.height) >= kShortestSide && std::max(size.width, size.height) <= kLongestSide) {
      return size;
    }
  }
  throw CLI::ValidationError("--size",
                             fmt::format("{} is not WxH with sides from {} to {}", text, kShortestSide, kLongestSide));
}

std::string checkAddress(const std::string& url) {
  // CLI11 takes an empty result as a pass and any other text as the error.
  return url.starts_with("http://") || url.starts_with("https://") ? "" : url + " is not an http or https address";
}

}  // namespace

void addOptions(CLI::App& commandLine, Options& options) {
  const auto height = CLI::Range(0, kLongestSide).description("");
  commandLine
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = parseSize(text); }, "The screen in points (680x1210)")
      ->type_name("WxH");
  commandLine.add_option("--inset", options.inset, "Points at the top that a notch covers")->check(height);
  commandLine.add_option("--banner", options.banner, "Show a placeholder banner of this height")->check(height);
  commandLine.add_option("--device-language", options.deviceLanguage,
                         "The language until one is chosen in the game: 1 Chinese, 2 English, 3 Arabic, 4 Portuguese, "
                         "5 Spanish, 6 Vietnamese, 7 Indonesian, 8 Russian, 9 French, 10 Korean, 11 Japanese, 12 Thai, "
                         "13 German");
  commandLine.add_option("--data", options.data, "The folder for the settings and the saved look")->type_name("DIR");
  commandLine.add_option("--pictures", options.pictures, "The folder for photos")->type_name("DIR");
  commandLine.add_option("--service", options.service, "The web service that lists other apps")
      ->type_name("URL")
      ->check(checkAddress);
  commandLine.add_option("--seed", options.seed, "Makes chance repeat itself");
  // Runs after the options are read, so their order on the command line does not matter. At a
  // height of 1210, an inset of 40 and a banner of 100 leave 1070; a sum equal to the height is
  // refused.
  commandLine.callback([&] {
    if (static_cast<float>(options.inset + options.banner) >= options.size.height) {
      throw CLI::ValidationError("--inset and --banner leave no room for the game");
    }
  });
}

std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv) {
  try {
    commandLine.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& help) {
    // Success, which --help throws, is itself a ParseError, so it has to be caught first. exit()
    // prints the help and gives the code 0.
    return commandLine.exit(help);
  } catch (const CLI::ParseError& error) {
    logLine("{}: {} (see --help)", commandLine.get_name(), error.what());
    return kBadUsage;
  }
}

// Goes by the running program and not the current folder: for a program at /opt/game/bin/play this
// gives /opt/game/resources. Throws when the link cannot be read.
std::filesystem::path findResources() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

}  // namespace sb
