/*
 * Leads the player through the wedding gown: the bodice, the skirt, the tools, then the closing
 * dialogue. onRun clears the choices of an earlier gown and opens the bodice list after a delay.
 * The list's OK button sends a word to callback, and confirmStep tells from the list's current
 * kind which step is ending, as no separate step counter is kept.
 */
#include "look/gown/gown_level.h"

#include "look/part_pictures.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"
#include "toolkit/story/dialogue_view.h"

namespace sb {
namespace {

constexpr float kBodiceListDelay = 1.2f;
constexpr float kSkirtListDelay = 1;
constexpr float kDialogueDelay = 2;
constexpr float kStarsScale = 0.75f;
constexpr std::string_view kClosingLine = "7_7";

// Colour and pattern start at 1, so both brushes have something to paint before their lists are
// touched. With the dress set to kGownDress, addLianYiMUVGAME puts this gown on the bride when it
// next draws her.
void startNewGown(DataManager& choices) {
  choices.set_gk2_nv_shangyi_yangshi(0);
  choices.set_gk2_nv_xiayi_yangshi(0);
  choices.set_gk2_nv_penqi(1);
  choices.set_gk2_nv_huawen(1);
  choices.set_gk2_nv_qunsha(0);
  choices.set_gk2_nv_zhuangshi(0);
  choices.setLianYiMUVGAME(kGownDress);
}

}  // namespace

void MUVGAMEHunShaView::onRun() {
  loadBackground("l_csb/2_nvbj.csb")->setZ(-2);
  loadUI("l_csb/2_nv.csb", ALIGNTYPE::Bottom, SCALETYPE::Contain);
  toolView_ = addChild(create<MUVGAMEHunShaToolView>());
  toolView_->setVisible(false);
  listView_ = addChild(create<MUVGAMEHunShaListView>());

  startNewGown(playThrough());
  showPart(find(this, "qunsha"), false);
  showPart(find(this, "zhuangshi"), false);
  run(after(kBodiceListDelay, [this] { listView_->addList(MUVGAMEHunSha_LIST::Bodice); }));
}

void MUVGAMEHunShaView::callback(std::string_view word) {
  if (word == "game_listview_btn_ok") {
    confirmStep();
  } else if (word == kClosingLine) {
    ParManager::addTongGuanPar();
  }
}

void MUVGAMEHunShaView::confirmStep() {
  if (listView_->holds(MUVGAMEHunSha_LIST::Bodice)) {
    run(after(kSkirtListDelay, [this] { listView_->addList(MUVGAMEHunSha_LIST::Skirt); }));
  } else if (listView_->holds(MUVGAMEHunSha_LIST::Skirt)) {
    toolView_->addComeAction();
  } else {
    // The tools open just the other four lists, so once one of them has been used, OK means that
    // the gown is finished.
    admireGown();
  }
}

void MUVGAMEHunShaView::admireGown() {
  listView_->setListVisible(false);
  toolView_->addExitAction();
  sounds().playEffect("wancheng.mp3");
  ParManager::addNodeParticle("Velmora/xingxing.plist", find(this, "lizi_par"))->setScale(kStarsScale);
  run(after(kDialogueDelay, [this] { openDialogue(*this, kClosingLine); }));
}

bool MUVGAMEHunShaView::onTouchBegan(const Touch& /*touch*/) {
  // No tool could bring these two lists back.
  const bool mustStay = listView_->holds(MUVGAMEHunSha_LIST::Bodice) || listView_->holds(MUVGAMEHunSha_LIST::Skirt);
  if (!mustStay && listView_->isVisible()) listView_->setListVisible(false);
  return false;
}

}  // namespace sb
