/*
 * Shows the tower of glasses and moves it through its life. onRun shifts the loaded parts down by
 * a window height, eases them back up and then calls the tool bar. The bar's first word starts
 * fillTier, which schedules itself for one tier after another; its second word starts sink, and
 * the parent hears "jiuta_over" when that is done. The tag of a glass is the number of its tier,
 * in both of the sets that are faded into each other.
 */
#include "levels/ceremony/wedding/wine_tower_view.h"

#include "levels/ceremony/wedding/wedding_view.h"
#include "shell/effects/particle_manager.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

constexpr int kTiers = 4;
/// Tier n takes n times as long, and the next one starts when it is full.
constexpr float kFillSeconds = 0.5f;
constexpr float kOverflowScale = 0.6f;

constexpr float kLiftSeconds = 0.75f;
constexpr float kLiftEaseRate = 5;
constexpr float kUntilToolBar = 1;

/// The window's height in the space of the tower.
Vec2 lift() {
  // The parts move in scaled space, so the height is divided by the scale: a window 1000 high at
  // scale 2 gives 500, which covers 1000 on the screen.
  return {0, windowSize().height / ScreenManager::getScreenFullScaleX(kDesignSize.width)};
}

void fadeTier(const Node* glasses, int tier, const Action& fade) {
  for (const Ref<Node>& glass : glasses->getChildren()) {
    if (glass->getTag() == tier) glass->run(fade);
  }
}

ParticleSystem* addSpray(const std::string& file, Node* emitter) {
  ParticleSystem* spray = ParManager::addNodeParticle(file, emitter);
  // Grouped particles move along with their emitter, so drops already in the air keep their place
  // relative to it.
  spray->setPositions(ParticleSystem::Positions::Grouped);
  return spray;
}

}  // namespace

void MUVGAMEJieHunJiuTaView::onRun() {
  loadUI("l_csb/5_jiuta.csb", ALIGNTYPE::Bottom, SCALETYPE::FitWidth);
  sounds().playAddTool();
  for (const Ref<Node>& part : getUINode()->getChildren()) {
    part->shift(-lift());
    part->run(moveBy(kLiftSeconds, lift()).eased(easeOut(kLiftEaseRate)));
  }
  // These glasses start transparent so that fadeIn can bring them up tier by tier as the others
  // fade out.
  for (const Ref<Node>& glass : getPart("youjiu_root")->getChildren()) glass->setOpacity(0);
  // One second is longer than the 0.75 s rise, so the place for the bottle has stopped moving when
  // the bar comes.
  run(after(kUntilToolBar, [this] { parentView<MUVGAMEJieHunView>()->getToolBar()->ShowUIEnd(); }));
}

void MUVGAMEJieHunJiuTaView::callback(std::string_view word) {
  if (word == "hongjiu_anim_play") {
    fillTier(1);
  } else if (word == "hongjiu_remove") {
    sink();
  }
}

// Tiers 1 to 4 take 0.5, 1, 1.5 and 2 seconds, so the whole tower is full 5 seconds after the
// first call.
void MUVGAMEJieHunJiuTaView::fillTier(int tier) {
  const float seconds = kFillSeconds * static_cast<float>(tier);
  fadeTier(getPart("youjiu_root"), tier, fadeIn(seconds));
  fadeTier(getPart("meijiu_root"), tier, fadeOut(seconds));
  // The last tier has none after it, so it neither runs over nor schedules another call.
  if (tier == kTiers) return;
  run(after(seconds, [this, tier] {
    overflow(tier);
    fillTier(tier + 1);
  }));
}

void MUVGAMEJieHunJiuTaView::overflow(int tier) {
  Node* emitter = find(this, "par_node", tier);
  addSpray("Velmora/hongjiuyichu.plist", emitter)->setScale(kOverflowScale);
  addSpray("Velmora/hongjiuman.plist", emitter);
}

void MUVGAMEJieHunJiuTaView::sink() {
  sounds().playAddTool();
  for (const Ref<Node>& part : getUINode()->getChildren()) {
    part->run(spawn(moveBy(kLiftSeconds, -lift()).eased(easeOut(kLiftEaseRate)), fadeOut(kLiftSeconds)));
  }
  // Reported only when the movement is over, as the parent answers by changing the view and
  // removing this one.
  run(after(kLiftSeconds, [this] { tellParent("jiuta_over"); }));
}

}  // namespace sb
