/*
 * Makes a job of each sound source and, when the job runs, takes it from text to MP3. The table of
 * kinds picks the syntax and the renderer; from there on, tunes and recipes share one path of
 * looping or trimming, levelling and encoding. Working files have fixed names beside the output,
 * so jobs that run at the same time need folders of their own.
 */
#include "bake/sound/sound_jobs.h"

#include <fmt/core.h>

#include "bake/files.h"
#include "bake/sound/noise.h"
#include "bake/sound/program.h"
#include "bake/sound/tune.h"

namespace sb::bake {
namespace {

namespace fs = std::filesystem;

struct Kind {
  std::string_view ending;
  SoundSyntax syntax;
  Samples (*render)(const SoundSource&, const fs::path& folder);
};

constexpr Kind kKinds[] = {
    {".abc", {.comment = "%", .setting = "%%"}, playTune},
    {".sox", {.comment = "#", .setting = ""}, mixNoise},
};

// LAME notes its delay and padding in the first frame, from which the decoder restores the exact length. Loops
// depend on that.
void encode(const Samples& samples, const fs::path& file, const Location& where) {
  const fs::path raw = file.parent_path() / "master.raw";
  writeSamples(raw, samples);
  // Raw samples carry no header, so these flags and LAME's defaults of 16 bits and two channels
  // must match writeSamples.
  runProgram({"lame", "--quiet", "--noreplaygain", "-r", "--little-endian", "-s", std::to_string(kSampleRate), "-V",
              "3", raw, file},
             file.parent_path(), where);
}

void bakeSound(const Kind& kind, const SoundSource& sound, const fs::path& file) {
  Samples samples = kind.render(sound, file.parent_path());
  // Checked early, since setLoudness divides by the peak.
  if (isSilent(samples)) throw SourceError(sound.where, "makes no sound");
  if (sound.loopSeconds) {
    wrapIntoLoop(samples, *sound.loopSeconds);
  } else {
    trim(samples);
  }
  // Comes after wrapping and fading, as both change the loudness and the peaks.
  setLoudness(samples, sound.level);
  encode(samples, file, sound.where);
}

std::string recipeOf(const Kind& kind, const SoundSource& sound) {
  // No loop is written as 0, which cannot be mistaken for a real one, as the reader rejects loops
  // under 0.1.
  std::string recipe = fmt::format("{} loop {} level {}\n", kind.ending, sound.loopSeconds.value_or(0), sound.level);
  for (const SourceLine& line : sound.body) recipe += line.text + '\n';
  return recipe;
}

}  // namespace

std::vector<Job> soundJobs(const fs::path& assetsSoundDir) {
  std::vector<Job> jobs;
  for (const Kind& kind : kKinds) {
    for (const fs::path& source : filesBelow(assetsSoundDir, kind.ending)) {
      for (const SoundSource& sound : readSoundSources(source, kind.syntax)) {
        // The job outlives these loops, so it copies the sound; the kind may be a reference, as it
        // lives in the constant table.
        jobs.push_back(
            {.source = sound.where,
             .outputs = sound.outputs,
             .recipe = recipeOf(kind, sound),
             .run = [&kind, sound](const std::string&, const fs::path& file) { bakeSound(kind, sound, file); }});
      }
    }
  }
  return jobs;
}

}  // namespace sb::bake
