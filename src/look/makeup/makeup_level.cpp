/*
 * Builds the makeup stage with its tool panel and item list, then steers it by the words sent to
 * callback. The panel starts hidden, and the delayed "manhua_over" brings it in; the OK button's
 * word hides the list and sends the panel off. Other words go on to StylingView.
 */
#include "look/makeup/makeup_level.h"

#include "shell/effects/particle_manager.h"
#include "shell/state/data_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

void washFace(DataManager& choices) {
  choices.setTongKongMUVGAME(0);
  choices.setYanYingMUVGAME(0);
  choices.setJieMaoMUVGAME(0);
  // Brows start at 1 because the picture numbered 1 is their untouched one.
  choices.setMeiBiMUVGAME(1);
  choices.setSaiHongMUVGAME(0);
  choices.setKouHongMUVGAME(0);
}

}  // namespace

void MUVGAMEHuaZhuangView::onRun() {
  loadBackground("l_csb/3_huazhuangbj.csb")->setZ(-2);
  loadUI("l_csb/3_huazhuang.csb", ALIGNTYPE::Bottom, SCALETYPE::Contain);
  toolView_ = addChild(create<MUVGAMEHuaZhuangToolView>());
  toolView_->setVisible(false);
  listView_ = addChild(create<MUVGAMEHuaZhuangListView>());

  washFace(playThrough());
  redrawHead();
  dockOkButton(*listView_);
  run(after(kOpeningDelay, [this] { callback("manhua_over"); }));
}

void MUVGAMEHuaZhuangView::callback(std::string_view word) {
  if (word == "game_listview_btn_ok") {
    ParManager::addTongGuanPar();
    listView_->setListVisible(false);
    toolView_->addExitAction();
  } else if (word == "manhua_over") {
    toolView_->addComeAction();
  } else {
    StylingView::callback(word);
  }
}

}  // namespace sb
