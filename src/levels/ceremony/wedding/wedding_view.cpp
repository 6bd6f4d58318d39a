/*
 * Leads the wedding through its steps by event words. callback() turns the word that ends one step
 * into the start of the next: comic, her ring, his ring, kiss, wine tower, bouquet, toss. Most
 * starts go through changeView, whose first function changes the set and whose second brings on
 * the next view or tool, so the old step must be gone before the new one opens. Step views are
 * children found by name, and the toss at the end is thrown by a tap that counts only while
 * bouquetArmed_ is set.
 */
#include "levels/ceremony/wedding/wedding_view.h"

#include "engine/loader/scene_file.h"
#include "levels/ceremony/wedding/ring_view.h"
#include "levels/ceremony/wedding/wine_tower_view.h"
#include "look/part_pictures.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/staging.h"
#include "toolkit/story/comic_view.h"

namespace sb {
namespace {

/// On a short window the lamps hang low enough to hide the heart of the kiss.
constexpr int kLampsZ = -1;
constexpr int kListZ = 3;
constexpr int kToolBarZ = 4;

constexpr std::string_view kRingViewName = "jiezhi_view";
constexpr std::string_view kTossName = "diuhua_node";

constexpr const char* kTossFile = "l_csb/5_penghua.csb";
constexpr std::string_view kWhirlSound = "dakai_xuanzhuan.mp3";
constexpr float kBouquetDiameter = 250;
constexpr float kUntilArmed = 0.5f;
constexpr float kFlightSeconds = 4;
constexpr float kUntilCheer = 0.5f;
constexpr float kUntilBurst = 1;

}  // namespace

void MUVGAMEJieHunView::onRun() {
  loadBackground("l_csb/5_bj_guonei.csb");
  loadUI("l_csb/5.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
  listView_ = addChild(create<MUVGAMEJieHunListView>(), kListZ);
  uiView_ = addChild(create<MUVGAMEJieHunUIView>(), kToolBarZ);
  // The bar is built with the level but has no part in it before the kiss, the first step to call
  // ShowUI.
  uiView_->setVisible(false);
  setTheHall();
  showRoom(Room::Hall);
  run(after(kOpeningDelay, [this] { openComic(*this, ComicEntrance::Plain); }));
}

void MUVGAMEJieHunView::setTheHall() {
  hideNamed(this, {"zhishou", "shuaiqi", "shuaiqi_shou"});
  addGK4MaKaLongZhuangShi();
  addGK4MaKaLong();
  redrawCake();
  redrawBride();
  addLiFu(false);
  // Nobody marries in everyday clothes: until the player has made their own, the two wear borrowed ones.
  paintPart(find(getUINode(), "yifu_moren"), "figures/bride/gown.png");
  paintPart(find(getUINode(), "gk1_yifu"), "l_2nan/ren/lifu/l_lf_1.png");
  // The background has its own two sets of glasses, like the tower view. This one stays hidden
  // until startBouquet swaps it in.
  hideNamed(getUIBgNode(), {"youjiu_root"});

  // The hall covers the window while the couple fits into it, so their places differ from window to window.
  for (const std::string name : {"xin", "nv", "nan"})
    moveOnto(find(getUINode(), name), find(getUIBgNode(), name + "_pos"));
  // At scale 0 the heart takes up its place without being seen; the kiss makes it grow from there.
  find(getUINode(), "xin")->setScale(0);
  EffectManager::addZhaYan(find(find(getUINode(), "nan"), "biyan"));
}

// Shows one of the three backgrounds and hides the other two. The couple's scene and the lamps
// belong to the hall alone, so they go and come with it.
void MUVGAMEJieHunView::showRoom(Room room) {
  showPart(find(getUIBgNode(), "bg1"), room == Room::Hall);
  showPart(find(getUIBgNode(), "bg2"), room == Room::Rings);
  showPart(find(getUIBgNode(), "bg3"), room == Room::Wine);
  showPart(getUINode(), room == Room::Hall);
  showPart(getChildByName("dengguang"), room == Room::Hall);
}

void MUVGAMEJieHunView::openStep(const Ref<BaseView>& step, std::string_view name) {
  addChild(step)->setName(name);
}

// A word that matches none of these is ignored. The order of the wedding lies in these pairs of
// word and start, so a new step has to take over the word before it and send one of its own.
void MUVGAMEJieHunView::callback(std::string_view word) {
  if (word == "manhua_over") {
    startBridesRing();
  } else if (word == "game_listview_btn_ok") {
    // Both ring views use the same name, so the word reaches whichever is open. With none open it
    // is dropped.
    if (auto* rings = getChildByName<RingView>(kRingViewName)) rings->callback("play_jiezhi");
  } else if (word == "jiezhi_nv_over") {
    startGroomsRing();
  } else if (word == "jiezhi_nan_over") {
    startKiss();
  } else if (word == "qinwen_over") {
    startWineTower();
  } else if (word == "jiuta_over") {
    startBouquet();
  } else if (word == "diuhua_anim") {
    startToss();
  }
}

void MUVGAMEJieHunView::startBridesRing() {
  addGK4DengGuang(false);
  // addGK4DengGuang has to have added the lamps under this name by now, since the result of the
  // lookup is used at once.
  getChildByName("dengguang")->setZ(kLampsZ);
  changeView(
      *this, [this] { showRoom(Room::Rings); },
      [this] { openStep(create<MUVGAMEJieHunJieZhiNvView>(), kRingViewName); });
}

void MUVGAMEJieHunView::startGroomsRing() {
  // Her ring view has to go before his is added under the same name; otherwise a lookup by that
  // name could still find hers.
  changeView(
      *this, [this] { removeChildByName(kRingViewName); },
      [this] { openStep(create<MUVGAMEJieHunJieZhiNanView>(), kRingViewName); });
}

void MUVGAMEJieHunView::startKiss() {
  const auto backToHall = [this] {
    removeChildByName(kRingViewName);
    showRoom(Room::Hall);
  };
  changeView(*this, backToHall, [this] {
    // The kiss is chosen by number as the first tool. The bottle and the bouquet are brought on
    // later through ShowUIEnd, which is given no number.
    uiView_->setCurrentTool(MUVGAMEJieHunUIView::kKiss);
    uiView_->ShowUI();
  });
}

void MUVGAMEJieHunView::startWineTower() {
  changeView(
      *this, [this] { showRoom(Room::Wine); },
      [this] { openStep(create<MUVGAMEJieHunJiuTaView>(), MUVGAMEJieHunJiuTaView::kName); });
}

void MUVGAMEJieHunView::startBouquet() {
  // The tower has been filled by now, so the glasses in the background change over as well and
  // match it when the hall is back.
  showPart(find(getUIBgNode(), "youjiu_root"));
  hideNamed(getUIBgNode(), {"meijiu_root"});
  const auto backToHall = [this] {
    removeChildByName(MUVGAMEJieHunJiuTaView::kName);
    showRoom(Room::Hall);
  };
  changeView(*this, backToHall, [this] { uiView_->ShowUIEnd(); });
}

void MUVGAMEJieHunView::startToss() {
  // Taps stay without effect until offerBouquet arms the bouquet, because its node is added only
  // in the course of the change of view.
  bouquetArmed_ = false;
  changeView(
      *this, [this] { showBouquet(); }, [this] { offerBouquet(); });
}

void MUVGAMEJieHunView::showBouquet() {
  getUINode()->setVisible(false);
  Node* toss = addChild(loadScene(kTossFile));
  toss->setName(kTossName);
  // With the anchor in the middle, the scale works from the centre and the position below puts
  // that centre in the middle of the window.
  toss->setAnchor({0.5f, 0.5f});
  toss->setScale(ScreenManager::getScreenSmallScale());
  toss->setWorldPosition(windowCenter());
  addGK3BaoZhuangMUVGAME();
  addGK3ZhuangShiMUVGAME();
}

void MUVGAMEJieHunView::offerBouquet() {
  getChildByName(kTossName)->run(timeline(kTossFile, {.range = "start"}));
  // The tap is allowed half a second after the opening animation starts, and the hint appears at
  // the same moment, so the player is not invited to a tap that would be ignored.
  run(after(kUntilArmed, [this] {
    bouquetArmed_ = true;
    HeadManager::addClickHead(find(getChildByName(kTossName), "penghua_root"));
  }));
}

bool MUVGAMEJieHunView::onTouchBegan(const Touch& touch) {
  const Node* bouquet = find(getChildByName(kTossName), "penghua_root");
  // The flag is tested first, so a bouquet that has not been added yet does not reach the hit
  // test. A diameter of 250 accepts taps up to 125 from its centre.
  if (bouquetArmed_ && getIsClickNodeCircle(bouquet, touch.location, kBouquetDiameter)) throwBouquet();
  // A tap is dealt with completely at first contact, so the touch is not claimed for moves or a
  // release.
  return false;
}

void MUVGAMEJieHunView::throwBouquet() {
  // Cleared before anything else, so that a second tap during the flight cannot start the throw
  // and its sounds again.
  bouquetArmed_ = false;
  getChildByName(kTossName)->run(timeline(kTossFile, {.range = "throw"}));
  HeadManager::removeClickHead();
  // The whirl lasts for the 4 seconds of the flight, the cheer follows at 4.5 s and the closing
  // particles at 5.5 s.
  run(sequence(loopSound(kFlightSeconds, kWhirlSound),
               after(kUntilCheer, [] { sounds().playEffect("Velmora/yeah_many.mp3"); }),
               after(kUntilBurst, [] { ParManager::addTongGuanPar(); })));
}

}  // namespace sb
