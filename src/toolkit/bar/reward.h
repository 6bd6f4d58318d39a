#pragma once

#include "engine/scene/node.h"

namespace sb {

/// From the start of a reward's flight until the next tool may be taken.
inline constexpr float kRewardSeconds = 1.5f;

/// A sparkle appears in the middle of the window, lingers, flies to the tool in a second and leaves a tick on it.
/// `owner` keeps the time, so the reward goes with it.
void rewardTool(Node& owner, Node* tool, float lingerSeconds = 0);

}  // namespace sb
