/*
 * Runs the three tools of the bouquet level, choosing by the current tool what a touch and a move
 * do. Taking the flowers opens the list at once. The scissors make two cuts, with cutStage_
 * picking the row of kCuts that gives the place to cut and the two pictures to swap. The wire is
 * laid on its loop and then hands over to a swipe, whose word brings the level to the binding.
 */
#include "levels/ceremony/bouquet/bouquet_tool_bar.h"

#include "levels/ceremony/bouquet/bouquet_list.h"
#include "levels/ceremony/bouquet/bouquet_view.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "toolkit/gesture/swipe_prompt.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

/// Where the scissors cut, and the bouquet before and after.
struct Cut {
  std::string_view target;
  std::string_view before;
  std::string_view after;
};

// The rows are worked through in order, and the second starts from the picture that the first one
// faded in.
constexpr Cut kCuts[] = {
    {.target = "jianci_pos", .before = "chushifangzhi", .after = "quci_hua"},
    {.target = "jianzhiye_pos", .before = "quci_hua", .after = "xiujian_hua"},
};

constexpr Vec2 kShowPosition{340, 0};
constexpr Vec2 kHideOffset{0, -400};
constexpr float kUntilHint = 0.5f;

constexpr Vec2 kFrontBlade{65.55f, 102.83f};
constexpr Vec2 kScrew{66, 103};
constexpr float kCutDiameter = 80;
constexpr float kUntilSnipping = 0.5f;
constexpr float kSnipSeconds = 3;
constexpr float kCutSeconds = 4;
constexpr std::string_view kSnipSound = "Velmora/jiandao.mp3";

}  // namespace

void MUVGAMEShouPengHuaUIView::onRun() {
  loadUI("l_csb/3_shoupenghua_ui.csb", ALIGNTYPE::Bottom, SCALETYPE::FitWidth);
  init_all_vec(kShowPosition, kHideOffset, kHideOffset);
}

MUVGAMEShouPengHuaView& MUVGAMEShouPengHuaUIView::getLevel() const {
  return *parentView<MUVGAMEShouPengHuaView>();
}

void MUVGAMEShouPengHuaUIView::onToolTaken(const Touch& touch) {
  switch (getCurrentTool()) {
    case kFlowers:
      return takeFlowers(touch);
    case kScissors:
      return takeScissors(touch);
    case kWire:
      return takeWire(touch);
  }
}

void MUVGAMEShouPengHuaUIView::onToolMoved(const Touch& touch) {
  // The flowers have no case here, because their work is done when they are taken.
  switch (getCurrentTool()) {
    case kScissors:
      return moveScissors(touch);
    case kWire:
      return moveWire(touch);
  }
}

// The flowers

void MUVGAMEShouPengHuaUIView::takeFlowers(const Touch& touch) {
  onDropBegin(touch);
  setToolUsed(true);
  getLevel().getListView()->addList(MUVGAMEShouPengHua_LIST::Flowers);
  // Icon and slot are looked up when the delay ends, not when it is set, so the hint uses the
  // icons present by then.
  run(after(kUntilHint,
            [this] { HeadManager::addMoveHead(getLevel().getListView()->findIcon(1), getLevel().findSlot(1)); }));
}

// The scissors

Node* MUVGAMEShouPengHuaUIView::findCutTarget() const {
  // cutStage_ must still be below the number of cuts, so endCut looks up the target before it
  // raises the count.
  return find(getParent(), kCuts[cutStage_].target);
}

void MUVGAMEShouPengHuaUIView::takeScissors(const Touch& touch) {
  onDropBegin(touch, {.picture = "l_3penghua/sy/l_jd_3.png"});
  addCopyPart("l_3penghua/sy/l_jd_2.png", kFrontBlade);
  addCopyPart("l_3penghua/sy/l_jd_1.png", kScrew);
  ParManager::addGuideTiShi(findCutTarget(), 1);
}

void MUVGAMEShouPengHuaUIView::moveScissors(const Touch& touch) {
  // Scissors that stayed in the hand through the first cut have not been shown the second target yet.
  if (cutStage_ > 0) ParManager::addGuideTiShi(findCutTarget(), 1);
  if (getIsClickNodeCircle(findCutTarget(), getDropPoint(touch, kBlades), kCutDiameter)) startCut();
}

void MUVGAMEShouPengHuaUIView::startCut() {
  // The tool is suspended for the length of the cut; endCut resumes or finishes it.
  suspendTool();
  ParManager::removeGuideTiShi();
  Node* target = findCutTarget();
  addAnimation(*target, "l_csb/gk3_jiandao_anim.csb");
  finishParticles(ParManager::addParticle("Velmora/shuye.plist", target), kSnipSeconds);

  const auto startSnipping = [this] {
    find(getParent(), kCuts[cutStage_].before)->run(fadeOut(kSnipSeconds));
    fadeInFromNothing(find(getParent(), kCuts[cutStage_].after), kSnipSeconds);
  };
  // Snipping starts after 0.5 seconds and lasts 3, so the fades and the sound are over at 3.5,
  // before endCut clears the target at 4.
  run(sequence(after(kUntilSnipping, startSnipping), loopSound(kSnipSeconds, kSnipSound)));
  run(after(kCutSeconds, [this] { endCut(); }));
}

void MUVGAMEShouPengHuaUIView::endCut() {
  findCutTarget()->removeAllChildren();
  // After the first cut the stage is 1 and the same scissors go on; after the second it is 2 and
  // the tool is done.
  if (++cutStage_ < std::ssize(kCuts)) {
    resumeTool();
  } else {
    finishTool();
  }
}

// The wire

void MUVGAMEShouPengHuaUIView::takeWire(const Touch& touch) {
  onDropBegin(touch, {.picture = "l_3penghua/sy/l_ts.png"});
  EffectManager::playShanShuo(find(getParent(), "tiesi_sy"));
}

void MUVGAMEShouPengHuaUIView::moveWire(const Touch& touch) {
  Node* loop = find(getParent(), "tiesi_sy");
  if (!getIsClickNode(loop, getDropPoint(touch))) return;
  ParManager::addWanChengXiaoParticle(loop, true);
  stopBlinking(loop);
  consumeDrop();
  createJianTouWithTag(SwipeShape::Line, &getLevel(), find(getParent(), "tiesi_huadong"), 1,
                       MUVGAMEShouPengHuaView::kWireWound);
}

}  // namespace sb
