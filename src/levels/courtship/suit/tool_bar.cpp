/*
 * Gives each tool its look in the hand and its effect on the level. Taking a tool lifts its
 * picture and points out the target, starts a line or shows the progress; each move then hands the
 * tool's working end to that tool's own handler. Chalk and cutting shears work through the same
 * numbered figures and share lineCount_, which the level raises through countLine and moveChalk
 * sets back to 0 in between. A tool whose work is done is given up before the level is told or the
 * view changes.
 */
#include "levels/courtship/suit/tool_bar.h"

#include <array>

#include "levels/courtship/suit/cloth_view.h"
#include "levels/courtship/suit/suit_view.h"
#include "levels/courtship/suit/threading_view.h"
#include "levels/courtship/suit/workshop.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/layers/ui_layer.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

/// The tools' tags.
enum Tool { kTape = 1, kOpeningShears, kChalk, kCuttingShears, kNeedle, kIron };

/// A tool in the hand.
struct Hold {
  /// Empty for a likeness of the tool in the bar.
  const char* picture = "";
  float scale = 1;
  /// From the finger to the working end, in fractions of the picture's size.
  Vec2 tip = kCopyCentre;
  bool turnsAtEdges = false;
};

constexpr const char* kShearsPicture = "l_2nan/fengyifu/fengrenji/l_jd.png";
constexpr Vec2 kShearsTip{-0.55f, 0.57f};

/// In the order of `Tool`.
constexpr std::array<Hold, 6> kHolds{{
    {.picture = "l_2nan/ren/pichi/l_pc_1.png", .tip = {-0.25f, -0.12f}},
    {.picture = kShearsPicture, .scale = 0.9f, .tip = kShearsTip},
    {.picture = "l_2nan/add/ghj_fenbi.png", .tip = {-0.75f, 0.75f}, .turnsAtEdges = true},
    {.picture = kShearsPicture, .scale = 0.6f, .tip = kShearsTip, .turnsAtEdges = true},
    {},
    {.picture = "l_2nan/yunyifu/tanghao/l_yd.png"},
}};

constexpr Vec2 kShownAt{605, 500};
constexpr Vec2 kHideOffset{200, 0};
constexpr Vec2 kToolOffset{150, 0};

constexpr float kTargetDiameter = 100;
constexpr float kClothDiameter = 250;
constexpr float kFadeSeconds = 0.5f;

/// The dashed line along which the unrolled cloth is cut open.
constexpr std::string_view kCuttingMark = "l_pc_1_40_188";
constexpr std::string_view kProgressName = "jdt_node";

const Hold& holdOf(int tool) {
  // Tags start at 1 and the array at 0, so the iron's tag 6 reads entry 5. For a tag outside 1 to
  // 6 `at` throws.
  return kHolds.at(static_cast<std::size_t>(tool - kTape));
}

Node* ironingProgress() {
  return UiLayer::getInstance()->getChildByName(kProgressName);
}

}  // namespace

void MUVGAMEXiFuUIView::onRun() {
  loadUI("l_csb/2_nan_ui.csb", ALIGNTYPE::Right, SCALETYPE::Contain);
  init_all_vec(kShownAt, kHideOffset, kToolOffset);
}

MUVGAMEXiFuView& MUVGAMEXiFuUIView::level() const {
  return *parentView<MUVGAMEXiFuView>();
}

DrawPointToPointWithThing* MUVGAMEXiFuUIView::getOpenLine() const {
  // With three lines counted this is figure 4; with all six counted it asks for figure 7 and gets
  // null.
  return level().getLineView(lineCount_ + 1);
}

void MUVGAMEXiFuUIView::onToolTaken(const Touch& touch) {
  const Hold& hold = holdOf(getCurrentTool());
  // The copy must be in the hand before the switch, as the chalk and the iron hang their particles
  // on it.
  onDropBegin(touch, {.picture = hold.picture, .scale = hold.scale});
  switch (getCurrentTool()) {
    case kTape:
      return EffectManager::playShanShuo(find(&level(), "chizi"));
    case kOpeningShears:
      return EffectManager::playShanShuo(find(&level(), kCuttingMark));
    case kChalk:
      ParManager::addNodeParticle("Velmora/gensui.plist", getDropingView(), 0.05f, 0.95f);
      return startLineOrShake();
    case kCuttingShears:
      return startLineOrShake();
    case kNeedle:
      return ParManager::addGuideTiShi(find(&level(), "chufa_node"), 1);
    case kIron:
      ParManager::addNodeParticle("Velmora/particle_maoyan.plist", getDropingView())->setZ(-1);
      return showIroningProgress();
  }
}

void MUVGAMEXiFuUIView::onToolMoved(const Touch& touch) {
  const Hold& hold = holdOf(getCurrentTool());
  if (hold.turnsAtEdges) turnCopyAtEdges(touch);
  const Vec2 tip = getDropPoint(touch, hold.tip);
  switch (getCurrentTool()) {
    case kTape:
      return moveTape(tip);
    case kOpeningShears:
      return moveOpeningShears(tip);
    case kChalk:
      return moveChalk(tip);
    case kCuttingShears:
      return moveCuttingShears(tip);
    case kNeedle:
      return moveNeedle(tip);
    case kIron:
      return moveIron(tip);
  }
}

void MUVGAMEXiFuUIView::onToolReleased() {
  if (getCurrentTool() == kChalk && getOpenLine()) getOpenLine()->onEnded();
}

void MUVGAMEXiFuUIView::startLineOrShake() {
  if (DrawPointToPointWithThing* line = getOpenLine()) {
    line->onStart();
  } else {
    // Happens, for one, when the chalk is taken up again after the last line; its first move then
    // finishes the tool.
    EffectManager::shakeNode(getDropNode());
  }
}

void MUVGAMEXiFuUIView::moveTape(Vec2 tip) {
  constexpr float kSwell = 1.1f;
  constexpr float kSwellSeconds = 0.5f;
  Node* tape = find(&level(), "chizi");
  if (!getIsClickNodeCircle(tape, tip, kTargetDiameter)) return;
  stopBlinking(tape);
  ParManager::addWanChengParticle(tape, true);
  // The two scalings cancel out, 1.1 times 1 / 1.1, so the tape does not grow from round to round.
  // The swelling lasts until placeTape stops it.
  tape->run(repeatForever(scaleBy(kSwellSeconds, kSwell), scaleBy(kSwellSeconds, 1 / kSwell)));
  consumeDrop();
  tellParent("add_chizi");
}

void MUVGAMEXiFuUIView::moveOpeningShears(Vec2 tip) {
  Node* mark = find(&level(), kCuttingMark);
  if (!getIsClickNodeCircle(mark, tip, kClothDiameter)) return;
  consumeDrop();
  fadeOutAndHide(mark, kFadeSeconds);
  level().getChildByName<MUVGAMEXiFuBuLiaoView>(MUVGAMEXiFuBuLiaoView::kName)->cutOpen([bar = Weak(this)] {
    if (bar) changeView(*bar, [bar] { bar->spreadCloth(); });
  });
}

void MUVGAMEXiFuUIView::spreadCloth() {
  level().removeChildByName(MUVGAMEXiFuBuLiaoView::kName);
  MUVGAMEXiFuZhiZuoView* table = level().addChild(create<MUVGAMEXiFuZhiZuoView>());
  // Named before init_view, so that getMakingView can find the table from then on.
  table->setName(MUVGAMEXiFuZhiZuoView::kName);
  table->init_view();
}

void MUVGAMEXiFuUIView::moveChalk(Vec2 tip) {
  if (DrawPointToPointWithThing* line = getOpenLine()) {
    line->onMoved(tip);
    return;
  }
  lineCount_ = 0;
  finishTool();
}

void MUVGAMEXiFuUIView::moveCuttingShears(Vec2 tip) {
  // Once onMoved answers true the shears are suspended, and the level starts the next figure after
  // the cutting animation.
  if (DrawPointToPointWithThing* line = getOpenLine(); line && line->onMoved(tip)) suspendTool();
}

void MUVGAMEXiFuUIView::moveNeedle(Vec2 tip) {
  if (!getIsClickNodeCircle(find(&level(), "chufa_node"), tip, kTargetDiameter)) return;
  ParManager::removeGuideTiShi();
  consumeDrop();
  // Added to the level, whose callback acts on the word that the popup sends to its parent.
  level().addSUINode(create<MUVGAMEXiFuChuanZhenView>());
}

void MUVGAMEXiFuUIView::showIroningProgress() {
  // The iron can be put down and taken up again; the progress and the prepared suit are then left
  // as they are.
  if (ironingProgress()) return;
  Node* progress = UiLayer::getInstance()->addChild(
      ReaderManager::getNodeFromStudio("l_csb/jindutiao_common.csb", ALIGNTYPE::Center, SCALETYPE::Contain));
  progress->setName(kProgressName);
  fadeInFromNothing(find(progress, "jdt"), kFadeSeconds);
  find<ProgressBar>(progress, "loading")->setPercent(0);
  moveOnto(progress, find(&level(), "jdt_node_pos"));
  level().getMakingView()->prepareIroning();
}

void MUVGAMEXiFuUIView::moveIron(Vec2 tip) {
  constexpr float kHissSeconds = 0.3f;
  Node* creased = find(&level(), "yifu_fengren");
  if (!getIsClickNode(creased, tip)) return;
  sounds().playTimeEffect("shua.mp3", kHissSeconds);
  Node* ironed = find(&level(), "yunyifu_wancheng");
  // Each move over the suit shifts one step of opacity from the creased picture to the ironed one,
  // so the work is measured in moves, not in time or distance.
  creased->setOpacity(creased->getOpacity() - 1);
  ironed->setOpacity(ironed->getOpacity() + 1);
  if (auto* bar = find<ProgressBar>(ironingProgress(), "loading")) {
    // Were kOpaque 255, an ironed opacity of 51 would show as 20 percent.
    bar->setPercent(100.0f * static_cast<float>(ironed->getOpacity()) / kOpaque);
  }
  if (ironed->getOpacity() < kOpaque) return;
  creased->setVisible(false);
  ParManager::addWanChengParticle(ironed, true);
  finishIroning();
}

void MUVGAMEXiFuUIView::finishIroning() {
  constexpr float kAdmireSeconds = 1;
  fadeOutAndHide(ironingProgress(), kFadeSeconds);
  consumeDrop();
  const auto backToGroom = [this] {
    // The table goes before the room returns, and the level is told last, so that dressGroom finds
    // the groom already in view.
    level().getMakingView()->removeFromParent();
    level().setRoomVisible(true);
    tellParent("zhizuo_end");
  };
  run(after(kAdmireSeconds, [this, backToGroom] { changeView(*this, backToGroom); }));
}

}  // namespace sb
