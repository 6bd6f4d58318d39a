/*
 * Builds the macaron tower layer by layer and then tops it with an ornament. The list calls
 * dropMacaron while a macaron is dragged; each cell hit is stored and painted, and a full layer
 * brings up the OK button. layerCount_ holds the confirmed layers, so it selects both the cells
 * that take macarons and the meaning of OK. Once it reaches kTowerLayers the list offers
 * ornaments, and the next OK goes to the level, which closes the popup. The choices are kept in
 * the play-through, from where they outlive the popup.
 */
#include "levels/ceremony/dessert/macaron_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/action/actions.h"
#include "levels/ceremony/dessert/task_popup.h"
#include "look/part_pictures.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"
#include "shell/view/find.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/ok_button.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr float kCellDiameter = 80;
/// A quick stroke fills many cells; they share one chime in this time.
constexpr float kChimeSeconds = 0.3f;
constexpr float kOkPulseLow = 0.95f;

}  // namespace

void MUVGAMEDessertMaKaLongView::onRun() {
  buildTaskPopup(*this, "l_csb/4_makelong.csb");
  // ornament_ is still kNoOrnament, so this hides them all.
  showChosenOrnament();
  for (int layer = 1; layer <= kTowerLayers; ++layer) {
    for (const Ref<Node>& cell : find(this, "ceng", layer)->getChildren()) {
      cell->setVisible(false);
      // The colour multiplies the picture, so a waiting cell blinks as a dark shape until fillCell
      // sets it back to white.
      cell->setColor(kBlack);
    }
  }
  getOkButton()->setVisible(false);
  // The blinking starts together with the list, once the popup has had its time to open.
  run(after(kOpeningSeconds, [this] {
    listBehind(*this).addList(MUVGAMEDessert_LIST::Macarons);
    tishi();
  }));
}

Node* MUVGAMEDessertMaKaLongView::getOkButton() const {
  return find(this, "btn_ok");
}

bool MUVGAMEDessertMaKaLongView::onTouchBegan(const Touch& touch) {
  // A small layer can be full before the button has finished shrinking from the last one.
  if (!pressOkButton(getOkButton(), touch, {}, [this] { offerOkIfLayerIsFull(); })) return false;
  // All layers are confirmed, so this OK is for the ornament, and the level handles it in
  // confirmList.
  if (layerCount_ == kTowerLayers) {
    tellParent("game_listview_btn_ok");
  } else {
    confirmLayer();
  }
  // False in every case: a press is dealt with at once, and the popup needs no move or end of the
  // touch.
  return false;
}

// The layers

std::vector<Ref<Node>> MUVGAMEDessertMaKaLongView::getCells() const {
  // Layers are numbered from 1. With none confirmed this is layer 1; with all confirmed there is
  // no such layer, and the empty result makes drops and blinking do nothing.
  const Node* layer = find(this, "ceng", layerCount_ + 1);
  return layer ? layer->copyChildren() : std::vector<Ref<Node>>{};
}

void MUVGAMEDessertMaKaLongView::tishi() {
  for (const Ref<Node>& cell : getCells()) EffectManager::playShanShuo(cell);
}

void MUVGAMEDessertMaKaLongView::dropMacaron(int number, Vec2 point) {
  // Changed as a copy and written back once, after the whole layer has been checked.
  std::vector<int> macarons = playThrough().get_gk4_makalong_zhuangshi_vec();
  for (const Ref<Node>& cell : getCells()) {
    int& entry = macarons.at(macaronEntry(layerCount_ + 1, cell->getTag()));
    // A stroke sends many points, and without this a cell would be filled and chime again at each
    // one. The entry alone is not enough, as it may hold this number while the cell is still
    // unpainted. Another macaron does replace the one in a filled cell.
    const bool holdsIt = entry == number && cell->getOpacity() == kOpaque;
    if (holdsIt || !getIsClickNodeCircle(cell, point, kCellDiameter)) continue;
    entry = number;
    fillCell(*cell, number);
    offerOkIfLayerIsFull();
  }
  playThrough().set_gk4_makalong_zhuangshi_vec(std::move(macarons));
}

void MUVGAMEDessertMaKaLongView::fillCell(Node& cell, int number) {
  // Only the chime and the sparkle are held back. If a stroke fills five cells within 0.3 s, all
  // five are painted, but the first alone is heard.
  if (!sounds().isTimeEffectBusy()) {
    sounds().playTimeEffect("xiaochenggong.mp3", kChimeSeconds);
    ParManager::addWanChengXiaoParticle(&cell, false);
  }
  HeadManager::removeMoveHead();
  cell.setColor(kWhite);
  stopBlinking(&cell);
  // The same macaron has a different picture from cell to cell, chosen by the tag; only its number
  // is stored.
  paintPart(&cell, macaronPicture(cell.getTag(), number));
}

void MUVGAMEDessertMaKaLongView::offerOkIfLayerIsFull() {
  const std::vector<Ref<Node>> cells = getCells();
  // Full opacity is the one sign of a filled cell, here and in dropMacaron, so the blinking must
  // not leave a waiting cell opaque.
  const auto isFilled = [](const Ref<Node>& cell) { return cell->getOpacity() == kOpaque; };
  // all_of is true for no cells, so without the first test the button would come back after the
  // last layer. The visibility test keeps a second pulse from starting on top of the first.
  if (cells.empty() || !std::ranges::all_of(cells, isFilled) || getOkButton()->isVisible()) return;
  showPart(getOkButton())->run(okPulse(kOkPulseLow));
}

void MUVGAMEDessertMaKaLongView::confirmLayer() {
  // Six times this moves the blinking to the next layer. The seventh OK makes the count 7, and the
  // macarons make way for the ornaments.
  if (++layerCount_ < kTowerLayers) return tishi();
  listBehind(*this).setListVisible(false);
  run(after(kOpeningSeconds, [this] { listBehind(*this).addList(MUVGAMEDessert_LIST::Ornaments); }));
}

// The ornament

Node* MUVGAMEDessertMaKaLongView::getOrnament(int number) const {
  return find(this, "zhuangshi")->getChildByTag(number);
}

void MUVGAMEDessertMaKaLongView::showOnlyOrnament(int number) {
  // Any hint still blinking is stopped too. kNoOrnament matches no ornament and so leaves the top
  // bare.
  for (const Ref<Node>& ornament : find(this, "zhuangshi")->getChildren()) {
    stopBlinking(ornament);
    ornament->setVisible(ornament->getTag() == number);
  }
}

void MUVGAMEDessertMaKaLongView::hintOrnament(int number) {
  // ornament_ keeps its value, so the earlier choice can return if the drag misses.
  showOnlyOrnament(kNoOrnament);
  EffectManager::playShanShuo(getOrnament(number));
}

bool MUVGAMEDessertMaKaLongView::dropOrnament(int number, Vec2 point) {
  if (!getIsClickNode(getOrnament(number), point)) return false;
  HeadManager::removeMoveHead();
  chooseOrnament(number);
  // Tells the list to consume the drop, which ends the drag.
  return true;
}

// Taps and drops both end here. The popup keeps the number to show it again after a hint, and the
// play-through keeps it for the level.
void MUVGAMEDessertMaKaLongView::chooseOrnament(int number) {
  revealOkButton(getOkButton());
  ornament_ = number;
  playThrough().set_gk4_makalong_zhuangshi(number);
  showChosenOrnament();
  ParManager::addHuanZhuangParticle(getOrnament(number), true);
}

}  // namespace sb
