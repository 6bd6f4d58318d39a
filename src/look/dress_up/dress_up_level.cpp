/*
 * Runs the dress-up level from the first drawing of the bride to her closing words. onRun builds
 * the list and the hidden panel and draws the bride; the panel comes in after a delay. From then
 * on callback steers by words: the list's OK button leads to admireBride, and the word that opened
 * the dialogue comes back to set off the last particles.
 */
#include "look/dress_up/dress_up_level.h"

#include "engine/storage/settings.h"
#include "shell/effects/particle_manager.h"
#include "shell/state/data_manager.h"
#include "toolkit/level/staging.h"
#include "toolkit/story/dialogue_view.h"

namespace sb {
namespace {

constexpr float kBrideBesideList = 270;
constexpr float kBrideAlone = 370;
constexpr float kStepSeconds = 0.5f;
constexpr float kCloseUpScale = 2;
constexpr float kZoomSeconds = 0.5f;
constexpr float kStarsScale = 0.75f;
constexpr float kDialogueDelay = 1;
constexpr std::string_view kClosingLine = "10_10";

}  // namespace

void MUVGAMEZhuangBanView::onRun() {
  loadBackground("l_csb/3_huanzhuangbj.csb", ALIGNTYPE::Bottom);
  loadUI("l_csb/3_huanzhuang.csb", ALIGNTYPE::Bottom, SCALETYPE::Contain);
  listView_ = addChild(create<MUVGAMEZhuangBanListView>());
  toolView_ = addChild(create<MUVGAMEZhuangBanToolView>());
  toolView_->setVisible(false);

  Settings::getInstance().setInt("lianyi", 0);
  // Hand item 1 is stored before redrawBride, which draws from the stored choices. The line above
  // resets just the setting; the dress in playThrough() is kept, so she appears in the one chosen
  // earlier.
  playThrough().setShouNaMUVGAME(1);
  redrawBride();
  dockOkButton(*listView_);
  run(after(kOpeningDelay, [this] { toolView_->addComeAction(); }));
}

void MUVGAMEZhuangBanView::callback(std::string_view word) {
  if (word == "game_listview_btn_ok") {
    admireBride();
  } else if (word == "tool_ok") {
    ParManager::addTongGuanPar();
    putToolsAway();
  } else if (word == kClosingLine) {
    ParManager::addTongGuanPar();
  } else {
    StylingView::callback(word);
  }
}

void MUVGAMEZhuangBanView::makeRoomForList(bool open) {
  StylingView::makeRoomForList(open);
  Node* bride = getPart("nv");
  if (!bride) return;
  // Two moves at once would add up, and carry her past her place.
  bride->stopAllActions();
  bride->run(moveTo(kStepSeconds, {open ? kBrideBesideList : kBrideAlone, bride->getY()}));
}

void MUVGAMEZhuangBanView::scaleBig(bool big) {
  // The scale is a target, not a step, so two close-up tools in a row still end at 2. This runs on
  // another node than the move in makeRoomForList, whose stopAllActions therefore leaves the zoom
  // alone.
  if (Node* figure = find(this, "ren")) figure->run(scaleTo(kZoomSeconds, big ? kCloseUpScale : 1));
}

void MUVGAMEZhuangBanView::admireBride() {
  if (Node* bride = getPart("nv")) {
    ParManager::addNodeParticle("Velmora/xingxing.plist", bride)->setScale(kStarsScale);
  }
  scaleBig(false);
  putToolsAway();
  run(after(kDialogueDelay, [this] { openDialogue(*this, kClosingLine); }));
}

void MUVGAMEZhuangBanView::putToolsAway() {
  listView_->setListVisible(false);
  toolView_->addExitAction();
}

}  // namespace sb
