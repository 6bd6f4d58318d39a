/*
 * Drags the record player to its place on the beach: taking it makes the place blink, and bringing
 * its foot within reach stops the blinking, ends the drag and tells the level "liushengji_da_add".
 */
#include "levels/courtship/evening/record_player_tool.h"

#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr Vec2 kFoot{-0.25f, -0.12f};
constexpr float kReach = 100;

}  // namespace

void RecordPlayerTool::take(const Touch& touch) {
  bar().onDropBegin(touch, {.picture = "l_1/sy/liusheng_sy.png"});
  EffectManager::playShanShuo(beach().get("liushengji_da"));
}

void RecordPlayerTool::move(const Touch& touch) {
  bar().unmirrorCopy();
  Node* place = beach().get("liushengji_da");
  // The point tested is the touch shifted by kFoot, not the finger itself.
  if (!BaseView::getIsClickNodeCircle(place, bar().getDropPoint(touch, kFoot), kReach)) return;
  stopBlinking(place);
  ParManager::addWanChengParticle(place, true);
  bar().consumeDrop();
  bar().tellParent("liushengji_da_add");
}

}  // namespace sb
