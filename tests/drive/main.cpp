// The driver: plays the real game headless, one command a line. docs/testing.md has the protocol.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "drive/driver.h"
#include "engine/core/log.h"

// The try block spans the whole function, so a standard exception from the options or from
// building the game ends in a logged line and a failure code.
int main(int argc, char** argv) try {
  using namespace sb;

  Game::Setup setup{.agreed = false};
  std::filesystem::path film;
  CLI::App commandLine("Plays Something Blue headless: one command a line in, one line of JSON out.", "drive");
  addOptions(commandLine, setup.options);
  commandLine.add_flag("--manual", setup.manual, "The host records calls and sends no callback by itself");
  commandLine.add_flag("--draw", setup.drawEveryFrame, "Draw every frame, not only those that are captured");
  commandLine.add_option("--film", film, "Save a screenshot of each step that `play` takes")->type_name("DIR");
  if (const auto exitCode = parseCommandLine(commandLine, argc, argv)) return *exitCode;

  Game game(setup);
  Driver driver(game, film);
  // `std::endl` flushes each answer before the next line is awaited, so a caller can work in
  // lockstep. A failed command does not change the exit code.
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.answer(line) << std::endl;
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  sb::logLine("drive: {}", error.what());
  return EXIT_FAILURE;
}
