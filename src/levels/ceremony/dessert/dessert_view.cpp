/*
 * Runs the dessert table as a chain of words that arrive in callback. After the comic the panel
 * comes in, and a click there opens the photo wall or a popup. Each of these ends with a word that
 * leads to finishTask, which counts the task, shows its result and sends "game_next". A second
 * later offerNextTask brings the panel back, or the lamps once all four tasks are done. The OK for
 * the ornaments and for the lamps both arrive as one word, and confirmList tells them apart by the
 * list's current kind.
 */
#include "levels/ceremony/dessert/dessert_view.h"

#include "engine/action/actions.h"
#include "levels/ceremony/dessert/cake_popup.h"
#include "levels/ceremony/dessert/champagne_popup.h"
#include "levels/ceremony/dessert/macaron_popup.h"
#include "look/part_pictures.h"
#include "shell/effects/particle_manager.h"
#include "shell/state/data_manager.h"
#include "shell/view/find.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/staging.h"
#include "toolkit/story/comic_view.h"

namespace sb {
namespace {

constexpr int kBuilding = 4;
// The photo wall, the cake, the champagne and the macarons.
constexpr int kTasks = 4;

constexpr int kListZ = 98;
// One above the list, so the panel is drawn over it where they meet.
constexpr int kPanelZ = 99;

constexpr float kUnveilSeconds = 0.5f;
/// How long a finished task is left to be admired.
constexpr float kAdmireSeconds = 1;

}  // namespace

void MUVGAMEDessertView::onRun() {
  loadBackground("l_csb/4_bj.csb", ALIGNTYPE::Top);
  loadUI("l_csb/4.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
  toolView_ = addChild(create<MUVGAMEDessertToolView>(), kPanelZ);
  // Stays hidden until the comic's "manhua_over" calls for it.
  toolView_->setVisible(false);
  listView_ = addChild(create<MUVGAMEDessertListView>(), kListZ);
  // Needs the background and the UI to be loaded, as clearTable looks for nodes in both.
  callback("init_scene");
  run(after(kOpeningDelay, [this] {
    playThrough().setLastRoomMUVGAME(kBuilding);
    openComic(*this);
  }));
}

template <class Popup>
void MUVGAMEDessertView::openPopup() {
  const Ref<Popup> popup = create<Popup>();
  // The list and confirmList find the popup by this name, so it must be the popup's own kName.
  popup->setName(Popup::kName);
  addSUINode(popup);
}

// The words for clicks are made from the names of the panel's buttons: a button "dangao_ui" sends
// "dangao_ui_beclicked". Renaming a button in the layout therefore means changing its word here.
// Words not listed are ignored.
void MUVGAMEDessertView::callback(std::string_view word) {
  if (word == "init_scene") {
    clearTable();
  } else if (word == "manhua_over") {
    toolView_->addComeAction();
  } else if (word == "iconWall_ui_beclicked") {
    openPhotoWall();
  } else if (word == "dangao_ui_beclicked") {
    openPopup<MUVGAMEDessertDanGaoView>();
  } else if (word == "jiuta_ui_beclicked") {
    openPopup<MUVGAMEDessertJiuTaView>();
  } else if (word == "makalong_ui_beclicked") {
    openPopup<MUVGAMEDessertMaKaLongView>();
  } else if (word == "iconWall_ui_end") {
    // The photos are on show already; the first one only gives the celebration its place.
    finishTask(find(getUIBgNode(), "xiangkuang_show", 1));
  } else if (word == "dangao_ui_end") {
    // The popup is still there, but behind the table in the painters' search.
    redrawCake();
    finishTask(find(getUINode(), "dangao_wancheng"));
  } else if (word == "jiuta_ui_end") {
    finishTask(find(getUINode(), "jiubei_wancheng"));
  } else if (word == "makalong_ui_end") {
    addGK4MaKaLong();
    addGK4MaKaLongZhuangShi();
    finishTask(find(getUINode(), "makelong_wancheng"));
  } else if (word == "game_next") {
    run(after(kAdmireSeconds, [this] { offerNextTask(); }));
  } else if (word == "game_listview_btn_ok") {
    confirmList();
  }
}

void MUVGAMEDessertView::clearTable() {
  Node* desserts = find(getUINode(), "wancheng_root");
  hideChildren(desserts);
  // The desserts belong to the UI, which is centred, while the table is in the background, which
  // is aligned to the top. The marker brings them together whatever the shape of the window.
  moveOnto(desserts, find(getUIBgNode(), "wancheng_pos"));
  hideChildren(find(getUIBgNode(), "xiangkuang_root"));
}

void MUVGAMEDessertView::openPhotoWall() {
  listView_->addList(MUVGAMEDessert_LIST::Photos);
  find(getUIBgNode(), "qianceng")->run(fadeOut(kUnveilSeconds));
  for (const Ref<Node>& frame : find(getUIBgNode(), "xiangkuang_root")->getChildren()) {
    // Frames and photos share one root. The photos must stay hidden here, since dropPhoto fades in
    // each one when it is hung.
    if (frame->getName() == "xiangkuang_hide") fadeInFromNothing(frame, kUnveilSeconds);
  }
  run(after(kUnveilSeconds,
            [this] { HeadManager::addMoveHead(listView_->findIcon(1), find(getUIBgNode(), "xiangkuang_hide", 1)); }));
}

void MUVGAMEDessertView::finishTask(Node* result) {
  // Counted before "game_next" is sent, so that offerNextTask sees this task too. The panel lets
  // each button work once, which keeps a task from counting twice.
  ++doneCount_;
  ParManager::addWanChengParticle(showPart(result), true);
  callback("game_next");
}

void MUVGAMEDessertView::offerNextTask() {
  // After the third task the count is 3 and the panel returns with a tick. After the fourth it
  // stays away, and the lamps are offered in its place.
  if (doneCount_ == kTasks) {
    listView_->addList(MUVGAMEDessert_LIST::Lamps);
  } else {
    toolView_->ui_use_end();
  }
}

void MUVGAMEDessertView::confirmList() {
  if (listView_->getListType() == MUVGAMEDessert_LIST::Ornaments) {
    listView_->setListVisible(false);
    // The macaron task is reported from the callback of the removal, as the popup sends only the
    // OK and leaves its closing to the level.
    removeSUINode(getChildByName<BaseView>(MUVGAMEDessertMaKaLongView::kName), ADD_UI_TYPE::Pop,
                  [this] { callback("makalong_ui_end"); });
  } else if (listView_->getListType() == MUVGAMEDessert_LIST::Lamps) {
    listView_->setListVisible(false);
    ParManager::addTongGuanPar();
  }
}

}  // namespace sb
