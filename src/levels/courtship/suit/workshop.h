#pragma once

#include <string>
#include <string_view>

#include "shell/effects/particle_manager.h"
#include "shell/state/data_manager.h"
#include "toolkit/level/staging.h"

// What the views of the tailor's shop agree on.

namespace sb::workshop {

/// The chalk figures, one for each piece of the suit.
inline constexpr int kLines = 6;

inline constexpr std::string_view kSnipSound = "Velmora/jiandao.mp3";

/// Bits of cloth fall from the node for that long.
inline void dropSnippets(Node* from, float seconds) {
  finishParticles(ParManager::addNodeParticle("Velmora/jiansuibu.plist", from), seconds);
}

inline std::string lineViewName(int line) {
  return "p2p_draw_line" + std::to_string(line);
}

inline std::string closedLineWord(int line) {
  return "lianxian" + std::to_string(line) + "over";
}

inline int chosenCloth() {
  return playThrough().get_gk2_nan_buliao_yanse();
}

/// The picture of one part of the chosen cloth.
inline std::string clothPicture(std::string_view prefix, int part) {
  return std::string(prefix) + std::to_string(chosenCloth()) + "_" + std::to_string(part) + ".png";
}

}  // namespace sb::workshop
