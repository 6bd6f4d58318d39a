/*
 * Runs the desktop game: reads the options, builds the window, sound, host and game in turn, and
 * stays in the window's loop until it ends. An exception on the way is logged and becomes a
 * failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>

#include "engine/audio/mixer_audio.h"
#include "engine/core/log.h"
#include "host/desktop/stand_in_host.h"
#include "host/desktop/user_environment.h"
#include "host/desktop/window.h"

int main(int argc, char** argv) try {
  using namespace sb;

  Options options = optionsOfThisUser();
  CLI::App commandLine("Something Blue, a wedding story to play. The mouse is the finger, Escape is the back key.",
                       "something-blue");
  addOptions(commandLine, options);
  if (const auto exitCode = parseCommandLine(commandLine, argc, argv)) return *exitCode;

  // Locals go in reverse order, so the window outlives the host that closes it, and the host
  // outlives the game.
  Window window(options.size);
  Audio::install(openSoundDevice());
  StandInHost host(options, [&] { window.close(); });
  Runtime game(host.setup(), host);
  host.onLaunched();
  window.run(game);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  sb::logLine("something-blue: {}", error.what());
  return EXIT_FAILURE;
}
