#pragma once

#include <cstdint>

namespace sb {

// The one source of chance: the same seed and the same touches give the same run.

void seedRandom(std::uint32_t seed);

/// A whole number from 0 to `count` - 1; `count` is at least 1.
int randomBelow(int count);

float randomBetween(float low, float high);

}  // namespace sb
