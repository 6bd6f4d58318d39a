/*
 * Turns each line of a recipe into one SoX run and adds the result to a growing mix. A line is
 * checked before SoX starts, rendered once to a file, read back, and mixed in at each of its start
 * times.
 */
#include "bake/sound/noise.h"

#include <algorithm>
#include <iterator>

#include "bake/sound/program.h"
#include "bake/text.h"

namespace sb::bake {
namespace {

constexpr std::string_view kLayerMark = "at ";

struct Layer {
  std::vector<double> starts;
  std::vector<std::string> effects;
};

Layer readLayer(const SourceLine& line) {
  const std::string_view text = line.text;
  Layer layer;
  // "at 0 0.5: synth 0.2 noise" gives the starts 0 and 0.5 and three effect words. A line of
  // another shape leaves both lists empty and fails below.
  if (const size_t colon = text.find(':'); text.starts_with(kLayerMark) && colon != text.npos) {
    layer = {numbers(text.substr(kLayerMark.size(), colon - kLayerMark.size())), words(text.substr(colon + 1))};
  }
  // Without a length, SoX would go on until the disk is full.
  const bool ends = layer.effects.size() > 1 && layer.effects[0] == "synth" && numbers(layer.effects[1]).size() == 1 &&
                    numbers(layer.effects[1]).front() > 0;
  // The test for emptiness comes first, since min needs at least one element.
  if (layer.starts.empty() || std::ranges::min(layer.starts) < 0 || !ends) {
    throw SourceError(line.where, "expected \"at SECONDS...: synth SECONDS ...\"");
  }
  return layer;
}

}  // namespace

Samples mixNoise(const SoundSource& recipe, const std::filesystem::path& folder) {
  const std::filesystem::path made = folder / "layer.f32";
  Samples mix;
  for (const SourceLine& line : recipe.body) {
    const Layer layer = readLayer(line);
    // -R seeds the noise with a fixed number.
    std::vector<std::string> command = {"sox", "-R", "-r", std::to_string(kSampleRate), "-c",
                                        "1",   "-n", "-c", std::to_string(kChannels),   made};
    // SoX takes what follows the output file as effects, so these words go last.
    std::ranges::copy(layer.effects, std::back_inserter(command));
    runProgram(command, folder, line.where);
    const Samples samples = readSamples(made);
    for (const double start : layer.starts) mixInto(mix, samples, start);
  }
  return mix;
}

}  // namespace sb::bake
