/*
 * Fills the places of a champagne tower one after another. The level's list calls hintNextGlass
 * when a drag begins and dropGlass while it moves. glassCount_ alone decides which place comes
 * next, and isFull turns true once no child carries the next tag.
 */
#include "levels/ceremony/dessert/champagne_popup.h"

#include "engine/action/actions.h"
#include "levels/ceremony/dessert/task_popup.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/view/find.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/staging.h"

namespace sb {

void MUVGAMEDessertJiuTaView::onRun() {
  buildTaskPopup(*this, "l_csb/4_jiuta.csb");
  hideChildren(find(this, "meijiu_root"));
  const auto offerGlass = [this] { listBehind(*this).addList(MUVGAMEDessert_LIST::Glass); };
  const auto showHow = [this] { HeadManager::addMoveHead(listBehind(*this).findIcon(1), getOutline(1)); };
  // The delays add up: the list is filled after 0.5 s and the hint starts after 1 s, so that icon
  // 1 is there to be found.
  run(sequence(after(kOpeningSeconds, offerGlass), after(kOpeningSeconds, showHow)));
}

Node* MUVGAMEDessertJiuTaView::getNextGlass() const {
  return find(this, "meijiu_root")->getChildByTag(glassCount_ + 1);
}

Node* MUVGAMEDessertJiuTaView::getOutline(int place) const {
  return find(this, "xuxian_root")->getChildByTag(place);
}

void MUVGAMEDessertJiuTaView::hintNextGlass() {
  EffectManager::playShanShuo(getNextGlass());
}

void MUVGAMEDessertJiuTaView::dropGlass(Vec2 point) {
  // Fetched before the count goes up: at a count of 0 this is glass 1, and the increment below
  // then gives outline 1.
  Node* glass = getNextGlass();
  if (!getIsClickNode(glass, point)) return;

  HeadManager::removeMoveHead();
  stopBlinking(glass);
  ParManager::addWanChengXiaoParticle(glass, true);
  // The dots would show through the glass.
  getOutline(++glassCount_)->setVisible(false);
  hintNextGlass();
}

}  // namespace sb
