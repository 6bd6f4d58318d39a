#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/job.h"

namespace sb::bake {

struct SourceLine {
  Location where;
  std::string text;
};

// One tune or recipe: a paragraph of a file, with the settings that both kinds have in common already read.
struct SoundSource {
  Location where;
  std::vector<std::string> outputs = {};
  std::optional<double> loopSeconds = {};
  // Decibels above the common loudness.
  double level = 0;
  // The lines that are neither comments nor settings.
  std::vector<SourceLine> body = {};
};

// How a kind of file marks its comments and its settings.
struct SoundSyntax {
  std::string_view comment;
  std::string_view setting;
};

std::vector<SoundSource> readSoundSources(const std::filesystem::path& file, const SoundSyntax& syntax);

}  // namespace sb::bake
