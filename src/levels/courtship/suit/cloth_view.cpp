/*
 * Lets the player choose a cloth and later shows it being cut. onRun sets out the shelves and the
 * empty mat and opens the touches in two stages; a swatch dragged over the mat stores its tag as
 * the choice, unrolls the cloth and brings the OK button. Pressing OK hands control back to the
 * tool bar of the parent view. cutOpen is called from outside and works on the cloth parts that
 * the choice has made visible.
 */
#include "levels/courtship/suit/cloth_view.h"

#include "levels/courtship/suit/suit_view.h"
#include "levels/courtship/suit/workshop.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/level/ok_button.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

/// Until the sweep that brought the view has passed.
constexpr float kEntranceSeconds = 1.5f;
constexpr float kBeatSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

constexpr int kClothParts = 3;
/// The part that the shears cut off.
constexpr int kLoosePart = 2;
constexpr Vec2 kParting{-15, 0};

}  // namespace

void MUVGAMEXiFuBuLiaoView::onRun() {
  Node* room = loadBackground("l_csb/2_nan_buliao_bj.csb", ALIGNTYPE::Center, SCALETYPE::FitHeight);
  Node* ui = loadUI("l_csb/2_nan_buliao.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
  shelveSwatches();
  // Background and UI are fitted to the screen by different rules, so what must lie on the
  // background's furniture is moved to marker nodes there.
  moveOnto(getCloth(), find(room, "bupidakai_root_pos"));
  moveOnto(find(ui, "pichi_21"), find(room, "pichi_21_pos"));
  for (int part = 1; part <= kClothParts; ++part) findChild(getCloth(), "bupidakai", part)->setVisible(false);
  find<ProgressBar>(ui, "pichi")->setPercent(0);
  hideNamed(ui, {"l_pc_2_39_186", "l_pc_1_40_188", "tou", "btn_ok"});
  // The waits add up: OK is heard from 1.5 seconds on, and swatches from 1.5 + 1 = 2.5.
  run(sequence(after(kEntranceSeconds, [this] { okEnabled_ = true; }),
               after(kBeatSeconds, [this] { pickEnabled_ = true; })));
}

void MUVGAMEXiFuBuLiaoView::shelveSwatches() {
  constexpr int kSwatchesInARow = 4;
  constexpr float kInterval = 0.1f;
  constexpr float kHopHeight = 30;
  const Node* shelves = find(getUINode(), "bupi_xuanze_root");
  for (const Ref<Node>& swatch : shelves->getChildren()) {
    // Tags 1 to 4 stand in the first row and higher ones in the second; only the height is taken
    // from the row, so the swatch keeps its x from the layout.
    const Node* row = find(getUIBgNode(), swatch->getTag() > kSwatchesInARow ? "buliao_2_pos" : "buliao_1_pos");
    swatch->setY(shelves->toLocal(row->getWorldPosition()).y);
    swatch->setScale(0);
    // Swatches follow one another by tag: tag 1 hops in after 1.5 seconds, tag 5 after 1.5 + 4 *
    // 0.1 = 1.9.
    swatch->run(
        sequence(delay(kEntranceSeconds + static_cast<float>(swatch->getTag() - 1) * kInterval), call([](Node& node) {
                   sounds().playClickToolDouDou();
                   hopIn(&node, kHopHeight);
                 })));
    RewardVideoManager::getInstance()->addNodeLock(swatch);
  }
}

bool MUVGAMEXiFuBuLiaoView::onTouchBegan(const Touch& touch) {
  if (!okEnabled_) return true;
  if (!pressOkButton(getOkButton(), touch, backIn())) return pickEnabled_ && pickSwatch(touch);
  run(after(kBeatSeconds, [this] { parentView<MUVGAMEXiFuView>()->getToolBar().ShowUIEnd(); }));
  clearEvent(true);
  return false;
}

bool MUVGAMEXiFuBuLiaoView::pickSwatch(const Touch& touch) {
  constexpr float kHeldScale = 1.2f;
  Node* swatch = childAt(find(getUINode(), "bupi_xuanze_root"), touch.location);
  if (!swatch) return false;
  // A locked swatch hands the touch to its lock and starts no drag.
  if (RewardVideoManager* locks = RewardVideoManager::getInstance(); locks->getNodeIsLock(swatch)) {
    locks->onClickNodeLock(swatch);
    return false;
  }
  beginDrag(swatch, touch, {.scale = kHeldScale});
  ParManager::addGuideTiShi(getCloth(), 1);
  return true;
}

void MUVGAMEXiFuBuLiaoView::onTouchMoved(const Touch& touch) {
  constexpr float kMatDiameter = 150;
  constexpr float kPulseLow = 0.95f;
  if (!isToolInHand() || !getIsClickNodeCircle(getCloth(), getDropPoint(touch), kMatDiameter)) return;
  // The button makes its entrance with the first cloth and is left alone when another is tried.
  if (Node* ok = getOkButton(); !ok->isVisible()) {
    ok->setVisible(true);
    ParManager::addChuXianParticle(ok);
    ok->setScale(0);
    ok->run(okPulse(kPulseLow));
  }
  // The choice is stored before refresh_bupidakai runs, since that asks for pictures by part
  // number and passes on no colour.
  playThrough().set_gk2_nan_buliao_yanse(getDropNode()->getTag());
  ParManager::removeGuideTiShi();
  getDropingView()->setVisible(false);
  refresh_bupidakai();
}

void MUVGAMEXiFuBuLiaoView::onTouchEnded(const Touch& /*touch*/) {
  if (isToolInHand()) ParManager::removeGuideTiShi();
}

void MUVGAMEXiFuBuLiaoView::refresh_bupidakai() {
  for (int tag = 1; tag <= kClothParts; ++tag) {
    auto* part = find<Sprite>(getCloth(), "bupidakai", tag);
    part->setPicture(workshop::clothPicture("l_2nan/xuanbuliao/bupodakai/l_", tag));
    fadeInFromNothing(part, kFadeSeconds);
  }
  ParManager::addWanChengXiaoParticle(getCloth(), true);
}

void MUVGAMEXiFuBuLiaoView::cutOpen(std::function<void()> done) {
  constexpr float kCutSeconds = 2;
  constexpr float kUntilSnippets = 0.5f;
  constexpr float kPartingSeconds = 0.5f;
  const Weak<Node> place = find(this, "buliao_jiandao_pos");
  const Weak<Node> shears = addAnimation(*place, "l_csb/gk2_buliao_jiandao_anim.csb");
  shears->run(after(kUntilSnippets, [shears] { workshop::dropSnippets(find(shears, "par"), kBeatSeconds); }));

  const auto part = [this, shears] {
    shears->removeFromParent();
    find(getCloth(), "bupidakai", kLoosePart)->run(moveBy(kPartingSeconds, kParting));
  };
  // The cut lasts 2 seconds, the loose part then slides for 0.5, and done follows 1 second later,
  // at 3.5.
  run(sequence(loopSound(kCutSeconds, workshop::kSnipSound), call(part),
               after(kPartingSeconds, [place] { ParManager::addWanChengParticle(place, true); }),
               after(kBeatSeconds, std::move(done))));
}

}  // namespace sb
