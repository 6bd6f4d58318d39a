/*
 * Puts the touched tool in the hand in one of two ways: as a brush, with a stroke begun at the
 * finger, or as an enlarged likeness that starts no stroke.
 */
#include "look/brush_panel.h"

#include <string>

#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/brush/draw_manager.h"

namespace sb {
namespace {

constexpr float kAccessoryScale = 1.2f;
constexpr float kStrokeSoundSeconds = 0.3f;

}  // namespace

void BrushPanel::liftBrush(const Touch& touch, const BrushLook& brush) {
  beginDrag(getClickNode(), touch, {.picture = std::string(brush.picture), .keepVisible = brush.keepVisible});
  if (!brush.particles.empty()) {
    // The particles hang on the carried copy, so the drag has to begin first.
    ParManager::addNodeParticle(std::string(brush.particles), getDropingView(), brush.particlesAt.x,
                                brush.particlesAt.y);
  }
  DrawManager::getInstance()->onDrawBegan(touch.location);
}

void BrushPanel::liftAccessory(const Touch& touch) {
  beginDrag(getClickNode(), touch, {.scale = kAccessoryScale});
}

void BrushPanel::playStrokeSound(std::string_view file) {
  sounds().playTimeEffect(file, kStrokeSoundSeconds);
}

}  // namespace sb
