#pragma once

#include "engine/core/geometry.h"

namespace sb {

// The working ends of the evening's tools, for `carryTo`.
inline constexpr Vec2 kTongsTip{-0.68f, 0.24f};
inline constexpr Vec2 kShovelTip{-0.65f, -0.08f};

}  // namespace sb
