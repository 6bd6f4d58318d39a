/*
 * Pipes the three borders of the cake one after another, from the bottom up, while a squeezing
 * sound loops. Each border is a progress bar filled by 100 ticks, with an animated bag moving
 * along it. When a border is full its action calls pipeBorder with the next index, and the step is
 * finished after the third.
 */
#include <array>
#include <cmath>

#include "engine/action/actions.h"
#include "engine/widget/progress_bar.h"
#include "levels/ceremony/dessert/cake_popup.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/view/find.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

/// From the bottom tier up.
constexpr std::array<std::string_view, 3> kBorders{"xia", "zhong", "shang"};
constexpr std::string_view kSagging = "zhong";
constexpr std::string_view kSqueezeSound = "Velmora/naiyou.mp3";

/// A tick pipes one percent of a border.
constexpr int kTicks = 100;
constexpr float kTickSeconds = 0.02f;
/// In widths of the bag's picture.
constexpr float kNozzleX = 0.05f;
// In heights of the border's picture.
constexpr float kLevel = 0.5f;
constexpr float kSag = 0.25f;

Node* addPipingBag(Node& border) {
  Node* bag = addAnimation(border, "l_csb/biaohua_anim.csb", true);
  // pipeOnePercent finds the bag by this name on later ticks, and pipeBorder removes it by the
  // same name.
  bag->setName("anim");
  ParManager::addNodeParticle("Velmora/naiyou.plist", find(bag, "biaohua_anim_sy"), kNozzleX, 0);
  return bag;
}

void pipeOnePercent(ProgressBar& border) {
  border.setPercent(border.getPercent() + 1);
  Node* bag = border.getChildByName("anim");
  if (!bag) bag = addPipingBag(border);
  const float along = border.getPercent() / kTicks;
  // Halfway along the sagging border the dip is 0.25 * (1 - 0), which puts the bag at 0.25 of the
  // height; at the far end the dip is 0 and the bag is at 0.5.
  const float dip = border.getName() == kSagging ? kSag * (1 - std::abs(2 * along - 1)) : 0;
  bag->setPosition(border.getContentSize().at({along, kLevel - dip}));
}

}  // namespace

void MUVGAMEDessertDanGaoView::startPiping() {
  sounds().playLoopEffect(kSqueezeSound);
  pipeBorder(0);
}

void MUVGAMEDessertDanGaoView::pipeBorder(std::size_t index) {
  if (index == kBorders.size()) return finishPiping();
  // 100 ticks of 0.02 seconds make about 2 seconds a border. The bar has to start at 0, which
  // undressCake sees to.
  const Action tick =
      sequence(delay(kTickSeconds), call([](Node& border) { pipeOnePercent(static_cast<ProgressBar&>(border)); }));
  onCake(kBorders[index])->run(sequence(repeat(kTicks, tick), call([this, index](Node& border) {
                                          border.removeChildByName("anim");
                                          pipeBorder(index + 1);
                                        })));
}

void MUVGAMEDessertDanGaoView::finishPiping() {
  sounds().stopLoopEffect(kSqueezeSound);
  ParManager::addWanChengParticle(onCake("zhong"), true);
  finishStep();
}

}  // namespace sb
