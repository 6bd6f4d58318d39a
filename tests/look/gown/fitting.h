#pragma once

#include "look/pixels.h"
#include "player/moves.h"
#include "shell/router/screen_manager.h"

// What the gown's tests share.

namespace sb {

inline constexpr int kGownScene = 8;
inline constexpr Vec2 kSprayTip{-0.5f, 0.5f};

/// Opens the level, takes a bodice and a skirt, and waits for the tools.
inline void cutGown(Player& player, int bodice, int skirt) {
  player.game().open(kGownScene);
  for (const int style : {bodice, skirt}) {
    pickIcon(player, style);
    player.wait(1);
    player.tap(sight::find("btn_ok"));
    player.wait(1);
  }
}

inline void sprayAllOver(Player& player) {
  liftTool(player, "penqi_ui");
  for (const char* piece : {"shangyi", "xiayi"}) rub(player, sight::find(piece), kSprayTip);
  player.release();
  player.wait(1);
}

}  // namespace sb
