/*
 * Splits a file into sounds at its blank lines. Within a paragraph, comments are dropped, settings
 * fill the fields of the sound, and what remains is kept with its place in the file, so that later
 * errors can point at it.
 */
#include "bake/sound/sound_source.h"

#include <sstream>

#include "bake/files.h"
#include "bake/text.h"

namespace sb::bake {
namespace {

// Also keeps the loop length above zero, by which wrapIntoLoop divides.
constexpr double kShortestLoop = 0.1;

double oneNumber(std::string_view text, const Location& where) {
  const std::vector<double> values = numbers(text);
  if (values.size() != 1) throw SourceError(where, "expected one number");
  return values.front();
}

// Returns false if the text is none of the settings.
bool readSetting(SoundSource& sound, std::string_view text, const Location& where) {
  // Without a space, the whole text is the name and the value is empty.
  const std::string_view name = text.substr(0, text.find(' '));
  const std::string_view value = trimmed(text.substr(name.size()));
  if (name == "file") {
    // Each further "file" adds an output, whereas a second "level" or "loop" replaces the first.
    sound.outputs.emplace_back(value);
  } else if (name == "level") {
    sound.level = oneNumber(value, where);
  } else if (name == "loop") {
    sound.loopSeconds = oneNumber(value, where);
    if (*sound.loopSeconds < kShortestLoop) throw SourceError(where, "the loop is too short");
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<SoundSource> readSoundSources(const std::filesystem::path& file, const SoundSyntax& syntax) {
  std::vector<SoundSource> sounds;
  std::istringstream lines(readFile(file));
  bool inParagraph = false;
  Location where{file};
  for (std::string line; std::getline(lines, line);) {
    ++where.line;
    const std::string_view text = trimmed(line);
    if (text.empty()) {
      inParagraph = false;
      continue;
    }
    // An empty mark matches every line, so the test below then lets the comment win.
    const bool marked = text.starts_with(syntax.setting);
    // The mark of a setting may itself begin like a comment.
    if (text.starts_with(syntax.comment) && (!marked || syntax.setting.empty())) continue;

    if (!inParagraph) sounds.push_back({where});
    inParagraph = true;
    // A marked line that is no common setting stays in the body, mark included.
    if (marked && readSetting(sounds.back(), text.substr(syntax.setting.size()), where)) continue;
    sounds.back().body.push_back({where, std::string(text)});
  }
  return sounds;
}

}  // namespace sb::bake
