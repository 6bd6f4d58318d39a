#pragma once

#include "engine/input/touch.h"
#include "engine/render/viewport.h"

namespace sb {

/// Hands the game a touch at a pixel of the drawing surface, counted from its top-left corner. A finger that lands on
/// the bars beside the game is ignored, and one that strays off the game stays at its edge, as on a phone.
void touchSurface(const Viewport& viewport, TouchPhase phase, int finger, Vec2 pixel);

}  // namespace sb
