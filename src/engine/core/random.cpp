#include "engine/core/random.h"

#include <random>

namespace sb {
namespace {

// The standard fixes this generator's numbers but not those of its distributions, so they are not used.
std::mt19937 generator;

}  // namespace

void seedRandom(std::uint32_t seed) {
  generator.seed(seed);
}

int randomBelow(int count) {
  return static_cast<int>(generator() % static_cast<std::uint32_t>(count));
}

float randomBetween(float low, float high) {
  const double fraction = static_cast<double>(generator()) / std::mt19937::max();
  return low + (high - low) * static_cast<float>(fraction);
}

}  // namespace sb
