#pragma once

#include <string>

#include "engine/action/action.h"
#include "engine/scene/node.h"

// Scene files (".csb"); docs/assets.md describes their content. A missing or damaged one is recorded and reads as
// absent.

namespace sb {

/// A new copy of the file's node tree, or null.
Ref<Node> loadScene(const std::string& path);

/// Which part of a timeline to play, and how.
struct Playback {
  /// A named range; empty for the whole timeline.
  std::string range = {};
  bool loop = false;
  float speed = 1;
};

/// The file's timeline as an action, to be run on any node that was loaded from that file. If the file or the
/// range is absent, it does nothing.
Action timeline(const std::string& path, const Playback& playback = {});

}  // namespace sb
