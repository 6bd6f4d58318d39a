#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace sb::bake {

constexpr int kSampleRate = 44100;
constexpr size_t kChannels = 2;

// Stereo sound, left and right in turn, with full scale at 1.
using Samples = std::vector<float>;

// Where a moment lies in `Samples`.
size_t sampleAt(double seconds);

// Reads raw floats in the machine's byte order.
Samples readSamples(const std::filesystem::path& file);

// Writes raw 16-bit integers, low byte first.
void writeSamples(const std::filesystem::path& file, const Samples& samples);

void mixInto(Samples& mix, const Samples& layer, double atSeconds);

// Cuts off the silence at both ends, and fades what is left of the tail.
void trim(Samples& samples);

// Makes the sound exactly this long. What rings on past the end is heard over the start, as if played again.
void wrapIntoLoop(Samples& samples, double seconds);

// Brings the loudest moment to `level` decibels above the common loudness, or as near as its peaks allow.
void setLoudness(Samples& samples, double level);

bool isSilent(const Samples& samples);

}  // namespace sb::bake
