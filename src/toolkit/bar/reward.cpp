/*
 * Plays a tool's reward as two chains: the owner's clock, which starts the flight and later adds
 * the tick, and the sparkle's own flight.
 */
#include "toolkit/bar/reward.h"

#include "engine/action/actions.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/view/canvas.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr float kFlightSeconds = 1;

}  // namespace

void rewardTool(Node& owner, Node* tool, float lingerSeconds) {
  if (!tool) return;
  const Weak<Node> sparkle = ParManager::addParticle("Velmora/ui_end.plist", windowCenter());
  sounds().playEffect("daojufei.mp3");
  const auto fly = [sparkle, tool = Weak<Node>(tool)] {
    // Either node may have gone during the linger; without a tool the sparkle ends where it is.
    if (!sparkle || !tool) return finishParticles(sparkle);
    sparkle->run(sequence(moveTo(kFlightSeconds, tool->getWorldPosition()),
                          call([](Node& arrived) { finishParticles(&arrived); })));
  };
  // A linger of 0.5 seconds puts the tick at 1.5, as the flight ends.
  owner.run(sequence(after(lingerSeconds, fly),
                     after(kFlightSeconds, [tool = Weak<Node>(tool)] { EffectManager::addDuiGou(tool); })));
}

}  // namespace sb
