/*
 * Does the arithmetic on sound held as one flat run of floats. Positions are counted in whole
 * frames, so that left and right keep their places. A mix may pass full scale while it is built;
 * setLoudness brings the peaks down and has to come before writeSamples, which does not clamp.
 */
#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "bake/files.h"

namespace sb::bake {
namespace {

// Decibels from full scale. The ceiling leaves room for the encoder's overshoot and for the music underneath.
constexpr double kCommonLoudness = -17;
constexpr double kPeakCeiling = -4;
constexpr double kSilence = -80;

// Decibels from the sound's own peak.
constexpr double kAudibleStart = -40;
constexpr double kAudibleEnd = -40;

// About the time over which the ear sums up loudness.
constexpr double kLoudnessSeconds = 0.2;
constexpr double kFadeShare = 0.2;

double amplitude(double decibels) {
  return std::pow(10.0, decibels / 20);
}

float peakOf(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The root mean square of the loudest stretch.
double loudnessOf(const Samples& samples) {
  const size_t window = sampleAt(kLoudnessSeconds);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // A running sum over 0.2 s, or 17640 floats: each step adds the new square and drops the one
    // that leaves the window.
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  // Divides by the full window even if the sound is shorter, so a short sound counts as quieter.
  return std::sqrt(most / static_cast<double>(window));
}

}  // namespace

size_t sampleAt(double seconds) {
  // Rounds to a frame before doubling, so the result points at a left sample: 0.1 s gives 8820.
  return static_cast<size_t>(std::lround(seconds * kSampleRate)) * kChannels;
}

Samples readSamples(const std::filesystem::path& file) {
  const std::string bytes = readFile(file);
  Samples samples(bytes.size() / sizeof(float));
  bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
  return samples;
}

void writeSamples(const std::filesystem::path& file, const Samples& samples) {
  std::string bytes;
  for (const float sample : samples) {
    // Full scale becomes 32767. Only the low 16 bits are written, so a sample far beyond it would
    // wrap around.
    const long value = std::lround(sample * std::numeric_limits<int16_t>::max());
    bytes += static_cast<char>(value);
    bytes += static_cast<char>(value >> 8);
  }
  writeFile(file, bytes);
}

void mixInto(Samples& mix, const Samples& layer, double atSeconds) {
  const size_t start = sampleAt(atSeconds);
  mix.resize(std::max(mix.size(), start + layer.size()));
  for (size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i];
}

void trim(Samples& samples) {
  const float peak = peakOf(samples);
  const auto above = [peak](double decibels) {
    return [least = peak * amplitude(decibels)](float sample) { return std::abs(sample) >= least; };
  };
  // Rounds an odd count down, say 7 to 6, since cutting half a frame would swap left and right.
  const auto wholeFrames = [](ptrdiff_t count) { return count - count % static_cast<ptrdiff_t>(kChannels); };
  const auto front = wholeFrames(std::find_if(samples.begin(), samples.end(), above(kAudibleStart)) - samples.begin());
  const auto back = wholeFrames(std::find_if(samples.rbegin(), samples.rend(), above(kAudibleEnd)) - samples.rbegin());
  samples = Samples(samples.begin() + front, samples.end() - back);

  const auto fade = static_cast<size_t>(static_cast<double>(samples.size()) * kFadeShare);
  // Of 1000 samples the last 200 fade, from a factor of 199/200 down to 0.
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void wrapIntoLoop(Samples& samples, double seconds) {
  const size_t length = sampleAt(seconds);
  // Needs a length above zero. In a loop of 2 s, sample 176402 is added to sample 2, and a tail
  // longer than the loop goes round again.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void setLoudness(Samples& samples, double level) {
  // The smaller gain wins: at level 0, a loudness of 0.05 asks for 2.83, but a peak of 0.5 allows
  // just 1.26. Silence would divide by zero.
  const auto gain = static_cast<float>(
      std::min(amplitude(kCommonLoudness + level) / loudnessOf(samples), amplitude(kPeakCeiling) / peakOf(samples)));
  for (float& sample : samples) sample *= gain;
}

bool isSilent(const Samples& samples) {
  // An empty sound has a peak of 0, so it counts as silent too.
  return peakOf(samples) < amplitude(kSilence);
}

}  // namespace sb::bake
