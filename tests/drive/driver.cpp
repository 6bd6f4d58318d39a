/*
 * Turns one command line into one JSON object. `answer` opens the object, `execute` picks the
 * action by the first word, and a standard exception becomes an `error` member instead of leaving
 * the loop that reads commands. Arguments are read in full before the game is touched. The player
 * and the monkey live as long as the driver, so a command starts from the state that earlier ones
 * left.
 */
#include "drive/driver.h"

#include <glib.h>

#include <limits>
#include <map>
#include <memory>

#include "player/ordeal.h"
#include "shell/bridge/native_callbacks.h"

namespace sb {
namespace {

constexpr double kLongestWait = 24 * 60 * 60;
constexpr float kFarthestPoint = 1e6;
constexpr int kLastScene = 14;

const std::map<std::string_view, TouchPhase> kTouchCommands = {{"down", TouchPhase::Began},
                                                               {"move", TouchPhase::Moved},
                                                               {"up", TouchPhase::Ended},
                                                               {"cancel", TouchPhase::Cancelled}};

/// Bytes that are not UTF-8 can come from outside only inside the strings of an answer, and there each becomes U+FFFD.
std::string validUtf8(std::string_view json) {
  // GLib allocates the repaired text, so it needs `g_free`; the return value is copied out before
  // that happens.
  const std::unique_ptr<gchar, decltype(&g_free)> valid(
      g_utf8_make_valid(json.data(), static_cast<gssize>(json.size())), g_free);
  return valid.get();
}

// Checks for left-over words before returning, so `wait 1 2` throws before any waiting starts.
template <class Number>
Number onlyNumber(Arguments& arguments, const std::string& what, Number least, Number most) {
  const Number number = arguments.number(what, least, most);
  arguments.end();
  return number;
}

}  // namespace

// The monkey is built on `player_`, which must therefore stay declared before `monkey_`.
Driver::Driver(Game& game, const std::filesystem::path& film) : game_(game), player_(game), monkey_(player_) {
  player_.film(film);
}

std::string Driver::answer(std::string_view line) {
  rapidjson::StringBuffer text;
  Json json(text);
  json.StartObject();
  bool ok = true;
  try {
    execute(Arguments(line), json);
  } catch (const std::exception& error) {
    ok = false;
    writeText(json, "error", error.what());
  }
  // Written last, because the outcome is known only once the command has run.
  json.Key("ok");
  json.Bool(ok);
  json.EndObject();
  return validUtf8({text.GetString(), text.GetSize()});
}

void Driver::execute(Arguments arguments, Json& json) {
  const std::string_view command = arguments.word("the command");
  if (const auto phase = kTouchCommands.find(command); phase != kTouchCommands.end()) {
    touch(phase->second, arguments);
  } else if (command == "wait") {
    // The bound is 0.0, not 0: both bounds must have one type, and double lets `wait 0.5` parse.
    game_.wait(onlyNumber(arguments, "SECONDS", 0.0, kLongestWait));
  } else if (command == "scene") {
    game_.requestScene(onlyNumber(arguments, "N", 1, kLastScene));
  } else if (command == "monkey") {
    monkey_.run(onlyNumber(arguments, "N", 0L, std::numeric_limits<long>::max()));
  } else if (command == "ordeal") {
    undergoOrdeals(onlyNumber(arguments, "N", 0, std::numeric_limits<int>::max()), json);
  } else if (command == "native") {
    sendCallback(arguments);
  } else if (command == "shot") {
    saveScreenshot(arguments.rest());
  } else if (!arguments.empty() || !executePlain(command, json)) {
    // Also reached by a plain command with something after it: `back now` is refused before
    // `executePlain` is called, because the arguments are tested first.
    throw std::invalid_argument("no such command");
  }
}

bool Driver::executePlain(std::string_view command, Json& json) {
  if (command == "back") {
    game_.back();
  } else if (command == "background" || command == "foreground") {
    game_.setInBackground(command == "background");
  } else if (command == "play") {
    player_.play();
  } else if (command == "tree") {
    writeTree(json);
  } else if (command == "log") {
    writeLog(json, game_);
  } else if (command == "stats") {
    writeStats(json, game_);
  } else {
    return false;
  }
  return true;
}

void Driver::touch(TouchPhase phase, Arguments& arguments) {
  const float x = arguments.number("X", -kFarthestPoint, kFarthestPoint);
  const float y = arguments.number("Y", -kFarthestPoint, kFarthestPoint);
  // The finger may be left out: `down 10 20` is finger 0.
  const int finger = arguments.empty() ? 0 : onlyNumber(arguments, "ID", 0, std::numeric_limits<int>::max());
  game_.touch(phase, {x, y}, finger);
}

// Runs whole ordeals until at least `events` events are sent, so the count may overshoot: at 60
// events an ordeal, N = 100 takes two and reports 120. One runs even for N = 0, and the consent
// screen gets exactly one.
void Driver::undergoOrdeals(int events, Json& json) {
  const int scene = player_.currentScreen();
  if (!Script::find(scene)) throw Stuck("there is no script for this screen");
  // The monkey's count runs on across commands, so this command's share is a difference.
  const long before = monkey_.eventsSent();
  do {
    Ordeal(player_, monkey_).run(scene);
  } while (monkey_.eventsSent() - before < events && scene != kConsentScreen);
  json.Key("events");
  json.Int64(monkey_.eventsSent() - before);
}

void Driver::sendCallback(Arguments& arguments) {
  const std::string_view className = arguments.word("CLASS");
  const std::string_view method = arguments.word("METHOD");
  if (!deliverNativeCallback(className, method, arguments.rest())) throw std::invalid_argument("no such callback");
}

void Driver::saveScreenshot(const std::string& file) {
  // Unlike `word`, `rest` returns an empty string when nothing is left, so the check is made here.
  if (file.empty()) throw std::invalid_argument("FILE is missing");
  if (!game_.screenshot().savePng(file)) throw std::runtime_error("cannot write the file");
}

}  // namespace sb
