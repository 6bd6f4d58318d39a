/*
 * Sets the scene and steers the level from step to step by the words that its children, and
 * sometimes its own steps, send to callback. The comic's end brings out the tool bar; measuring,
 * chalking, cutting, threading, sewing and ironing follow, up to the closing dialogue. Chalking
 * and cutting share the closed-line words, and cutPhase_ tells them apart. The tool bar keeps the
 * count of lines, and closeLine raises it.
 */
#include "levels/courtship/suit/suit_view.h"

#include "levels/courtship/suit/threading_view.h"
#include "levels/courtship/suit/workshop.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/state/data_manager.h"
#include "toolkit/level/staging.h"
#include "toolkit/level/table.h"
#include "toolkit/story/comic_view.h"
#include "toolkit/story/dialogue_view.h"

namespace sb {
namespace {

constexpr int kBuilding = 2;
// The cloth and the table are added later without a z, and the bar must stay in front of them.
constexpr int kToolBarZ = 99;
constexpr std::string_view kClosingDialogue = "6_6";

// Accepts lianxian1over to lianxian6over. The number in the word is not passed on; closeLine goes
// by the tool bar's count.
bool isClosedLineWord(std::string_view word) {
  for (int line = 1; line <= workshop::kLines; ++line) {
    if (word == workshop::closedLineWord(line)) return true;
  }
  return false;
}

}  // namespace

void MUVGAMEXiFuView::onRun() {
  loadBackground("l_csb/2_nanbj.csb");
  loadUI("l_csb/2_nan.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
  addChild(ReaderManager::getNodeFromStudio("l_csb/2_nan_jishiben.csb", ALIGNTYPE::Left, SCALETYPE::Contain))
      ->setName("jishiben_node");
  toolBar_ = addChild(create<MUVGAMEXiFuUIView>(), kToolBarZ);

  hideNamed(this, {"jishiben", "lifu_chuan", "zhishou", "shuaiqi", "shuaiqi_shou", "chizi"});
  hideChildren(find(this, "shuzhi_text_root"));
  tape_ = find(this, "chizi");
  band_ = find<ProgressBar>(this, "chizi_changdu");
  // Behind the tape's case, from which the band is pulled out.
  band_->setZ(-1);
  EffectManager::addZhaYan(find(getUINode(), "biyan"));

  run(after(kOpeningDelay, [this] {
    playThrough().setLastRoomMUVGAME(kBuilding);
    openComic(*this);
  }));
}

void MUVGAMEXiFuView::callback(std::string_view word) {
  if (word == "manhua_over") {
    toolBar_->setCurrentTool(1);
    toolBar_->ShowUI();
  } else if (word == "add_chizi") {
    startMeasuring();
  } else if (isClosedLineWord(word)) {
    closeLine();
  } else if (word == "buliao_anim_over") {
    startNextLine();
  } else if (word == "buliao_all_over") {
    bringOutMachine();
  } else if (word == MUVGAMEXiFuChuanZhenView::kThreadedWord) {
    threadMachine();
  } else if (word == "move_fengren_yifu") {
    bringSeamUnderNeedle();
  } else if (word == "fengren_jiantou") {
    sewSeam();
  } else if (word == "zhizuo_end") {
    dressGroom();
  } else if (word == kClosingDialogue) {
    ParManager::addTongGuanPar();
  }
}

MUVGAMEXiFuZhiZuoView* MUVGAMEXiFuView::getMakingView() const {
  return getChildByName<MUVGAMEXiFuZhiZuoView>(MUVGAMEXiFuZhiZuoView::kName);
}

DrawPointToPointWithThing* MUVGAMEXiFuView::getLineView(int number) const {
  return getChildByName<DrawPointToPointWithThing>(workshop::lineViewName(number));
}

void MUVGAMEXiFuView::setRoomVisible(bool visible) {
  getUINode()->setVisible(visible);
  getUIBgNode()->setVisible(visible);
}

// A figure that the table did not bring is skipped, but still counted.
void MUVGAMEXiFuView::closeLine() {
  // Counting moves getOpenLine on to the next figure, so it must happen just once for each closed
  // line.
  const int line = toolBar_->countLine();
  DrawPointToPointWithThing* figure = getLineView(line);
  if (cutPhase_) {
    if (figure) figure->onClearAll();
    // The next figure is not started here but when the word buliao_anim_over arrives.
    getMakingView()->caijian_anim(line);
    return;
  }
  if (figure) figure->onClear();
  cutPhase_ = line >= workshop::kLines;
  startNextLine();
}

void MUVGAMEXiFuView::startNextLine() {
  if (DrawPointToPointWithThing* line = toolBar_->getOpenLine()) line->onStart();
}

void MUVGAMEXiFuView::dressGroom() {
  constexpr float kUntilSparkles = 1.5f;
  constexpr float kUntilDialogue = 2;
  auto* worn = find<Sprite>(this, "lifu_chuan");
  worn->setVisible(true);
  worn->setPicture(numberedPicture("l_2nan/ren/lifu/l_lf_", workshop::chosenCloth()));
  hideNamed(this, {"gk1_yifu"});
  run(sequence(after(kUntilSparkles, [worn = Weak(worn)] { ParManager::addHuanZhuangParticle2(worn, true); }),
               after(kUntilDialogue, [this] { openDialogue(*this, kClosingDialogue); })));
}

}  // namespace sb
