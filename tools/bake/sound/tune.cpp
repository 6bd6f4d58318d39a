#include "bake/sound/tune.h"

#include <regex>

#include "bake/files.h"
#include "bake/sound/program.h"

namespace sb::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// abc2midi reports success whatever it finds, and its warnings (a short bar, say) are wrong notes all the same.
void rejectComplaints(const std::string& printed, const SoundSource& tune) {
  const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*))");
  std::smatch found;
  if (!std::regex_search(printed, found, complaint)) return;
  const size_t line = found[1].matched ? std::stoul(found[1]) : 0;
  throw SourceError(line >= 1 && line <= tune.body.size() ? tune.body[line - 1].where : tune.where, found[2]);
}

fs::path writeMidi(const SoundSource& tune, const fs::path& folder) {
  const fs::path abc = folder / "tune.abc";
  fs::path midi = folder / "tune.mid";
  std::string text;
  for (const SourceLine& line : tune.body) text += line.text + '\n';
  writeFile(abc, text);
  rejectComplaints(runProgram({"abc2midi", abc, "-o", midi}, folder, tune.where), tune);
  if (!fs::exists(midi)) throw SourceError(tune.where, "a tune needs an X: line and a K: line");
  return midi;
}

}  // namespace

Samples playTune(const SoundSource& tune, const fs::path& folder) {
  if (!fs::exists(kSoundfont)) throw SourceError(tune.where, std::string("the soundfont is missing: ") + kSoundfont);
  const fs::path played = folder / "tune.raw";
  // The empty command file keeps the user's own settings out, and only the instruments in use are loaded.
  runProgram({"fluidsynth", "-niq", "--load-config=/dev/null", "-o", "synth.dynamic-sample-loading=1", "-o",
              "synth.lock-memory=0", "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4", "--chorus=0",
              "--sample-rate=" + std::to_string(kSampleRate), "--audio-file-type=raw", "--audio-file-format=float",
              "--fast-render", played, kSoundfont, writeMidi(tune, folder)},
             folder, tune.where);
  return readSamples(played);
}

}  // namespace sb::bake
