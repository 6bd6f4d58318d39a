/*
 * Fills pits with sand, one at a time. Bringing the shovel's tip near a pit suspends the tool,
 * starts the pit's fading and plays a shovelling animation there; a timer then gives the tool
 * back, or finishes it when no visible pit remains. A pit's visibility is thus the record of the
 * work left.
 */
#include "levels/courtship/evening/shovel.h"

#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr std::string_view kPits = "kenghou_root";

constexpr Vec2 kTip{-0.65f, -0.08f};
constexpr float kReach = 80;
constexpr Vec2 kOnBlade{53.5f, 51};

constexpr float kSandArrives = 0.5f;
constexpr float kPitFills = 1;
constexpr float kHeapSinks = 2;
constexpr float kPourSeconds = 1.5f;
constexpr float kShovelSeconds = 2;

}  // namespace

void Shovel::take(const Touch& touch) {
  bar().onDropBegin(touch, {.picture = "l_1/sy/l_cz_1.png"});
  bar().addCopyPart("l_1/sy/l_cz_2.png", kOnBlade);
  for (const Node* pit : beach().visibleChildrenOf(kPits)) beach().addHint(pit);
}

void Shovel::move(const Touch& touch) {
  Node* pit = beach().childNear(kPits, bar().getDropPoint(touch, kTip), kReach);
  if (!pit) return;
  beach().removeHint(pit);
  bar().suspendTool();
  levelSand(*pit);
  shovelInto(*pit);
}

void Shovel::release() {
  for (const Node* pit : beach().childrenOf(kPits)) beach().removeHint(pit);
}

void Shovel::levelSand(Node& pit) {
  for (Node* side : {&pit, beach().get("kengqian", pit.getTag())}) {
    // The pit is hidden after 0.5 + 1 = 1.5 seconds, before shovelInto counts the visible pits at
    // 2 seconds; a longer fade would leave the last one counted and the tool unfinished.
    if (side) side->run(sequence(delay(kSandArrives), fadeOut(kPitFills), hide()));
  }
  Node* heap = beach().get("tianping", pit.getTag());
  if (!heap) return;
  showTransparent(heap);
  // The heap needs 0.5 + 1 + 2 = 3.5 seconds, so it is still sinking when the tool comes back
  // after 2.
  heap->run(sequence(delay(kSandArrives), fadeIn(kPitFills), fadeOut(kHeapSinks)));
}

void Shovel::shovelInto(const Node& pit) {
  const Weak<Node> shovelling = addAnimation(*bar().getUINode(), "l_csb/chanzi_anim.csb");
  moveOnto(shovelling, &pit);
  finishParticles(ParManager::addNodeParticle("Velmora/daosha.plist", find(shovelling, "par_node")), kPourSeconds);
  const EffectId pouring = sounds().playEffect("Velmora/daoshazi.mp3");

  bar().run(after(kShovelSeconds, [this, shovelling, pouring] {
    sounds().stopEffect(pouring);
    shovelling->removeFromParent();
    if (beach().visibleChildrenOf(kPits).empty()) {
      bar().finishTool();
    } else {
      bar().resumeTool();
    }
  }));
}

}  // namespace sb
