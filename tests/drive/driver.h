#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "drive/arguments.h"
#include "drive/report.h"
#include "player/monkey.h"
#include "player/player.h"

namespace sb {

/// Carries out the driver's commands on a game. A command that is malformed does nothing.
class Driver {
 public:
  /// With a `film` folder, the scripted player leaves a screenshot of each step there.
  Driver(Game& game, const std::filesystem::path& film);

  /// One line of JSON.
  std::string answer(std::string_view line);

 private:
  void execute(Arguments arguments, Json& json);
  /// False when the command is not one of those that take no argument.
  bool executePlain(std::string_view command, Json& json);
  void touch(TouchPhase phase, Arguments& arguments);
  void undergoOrdeals(int events, Json& json);
  void sendCallback(Arguments& arguments);
  void saveScreenshot(const std::string& file);

  Game& game_;
  Player player_;
  Monkey monkey_;
};

}  // namespace sb
