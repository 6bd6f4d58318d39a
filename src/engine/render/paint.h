#pragma once

#include "engine/core/geometry.h"

namespace sb {

enum class Blend { Normal, Add };

/// How a picture's pixels meet those below.
struct Paint {
  Color tint = kWhite;
  /// From 0 to 1.
  float opacity = 1;
  Blend blend = Blend::Normal;
  /// When much shrunk, the picture is drawn from a half-size copy, so that thin lines don't break up. That is another
  /// texture, and so another draw call.
  bool smooth = false;
};

}  // namespace sb
