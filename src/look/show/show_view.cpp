/*
 * Stages the final scene and switches it between normal play and photo mode. Opening loads the
 * background and the couple, dresses them, and brings in the button panel after a pause. The panel
 * calls changeSceneWithTag, which slides two backgrounds along together and remembers the new one
 * in currentBg_. A touch on the camera adds the photo frame and hides the controls; the word the
 * frame sends on closing brings them back and returns the couple to the places stored at the
 * start.
 */
#include "look/show/show_view.h"

#include "appwall/you_may_like.h"
#include "look/show/photo_frame.h"
#include "shell/ads/rate_button.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/layers/button_layer.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/level/ok_button.h"

namespace sb {
namespace {

// From the back to the front; the lamps hang at 0.
constexpr int kBackgroundZ = -2;
constexpr int kCoupleZ = 2;
constexpr int kFrameZ = 3;
constexpr int kPanelZ = 900;
constexpr int kRateButtonZ = 999;
// Among their own siblings.
constexpr int kCameraZ = 100;
constexpr int kLeavingZ = 1;
// Above the leaving one, so the new background covers the old wherever they overlap.
constexpr int kComingZ = 2;

constexpr std::string_view kRateButtonName = "rateus_node";
constexpr Vec2 kRateButtonShift{22, 20};
constexpr float kStepTogether = 60;

constexpr float kButtonsComeAt = 1.0f;
constexpr float kSuggestionsComeAt = 1.2f;
constexpr float kPushSeconds = 0.75f;

/// Slides a background one canvas to the right.
void push(Node& background, int z, Vec2 from) {
  background.setZ(z);
  background.setPosition(from);
  // The panel takes taps again after 0.2 seconds but a push lasts 0.75, so a background may still
  // be sliding. Its old move would pull against the new one.
  background.stopAllActions();
  background.run(moveTo(kPushSeconds, from + Vec2{kDesignSize.width, 0}));
}

/// An upright band of sparkles that hides the seam between two backgrounds.
void sweepSparkles() {
  ParticleSystem* streak = ParManager::addParticle("kaichang/particle_timu.plist", windowSize().at({0, 0.5f}));
  streak->setRotation(90);
  // Takes as long as the backgrounds do, so the band keeps up with the seam, and fades only once
  // it has crossed the window.
  streak->run(
      sequence(moveTo(kPushSeconds, windowSize().at({1, 0.5f})), call([streak] { ParManager::letDieOut(streak); })));
}

}  // namespace

void MUVGAMEZhanShiView::onRun() {
  loadBackground("l_csb/zhanshi_bj.csb")->setZ(kBackgroundZ);
  loadUI("l_csb/zhanshi.csb", ALIGNTYPE::Bottom, SCALETYPE::Contain)->setZ(kCoupleZ);
  toolView_ = addChild(create<MUVGAMEZhanShiToolView>(), kPanelZ);
  dressCouple();
  addRateButton();
  camera()->setZ(kCameraZ);
  camera()->run(okPulse(1));
  EffectManager::addZhaYan(find(this, "biyan"));

  run(after(kButtonsComeAt, [this] { toolView_->showUI(); }));
  run(after(kSuggestionsComeAt, [] { runningScene()->addChild(create<CaiNiXiHuanView>()); }));
}

void MUVGAMEZhanShiView::dressCouple() {
  for (const char* gesture : {"zhishou", "shuaiqi", "shuaiqi_shou"}) find(this, gesture)->setVisible(false);
  // Must be noted before anything moves the couple, since near_body measures from these places.
  nanInitPos_ = find(this, "nan")->getPosition();
  nvInitPos_ = find(this, "nv")->getPosition();
  addGK4DengGuang(false);
  redrawBride();
  addLiFu(false);
}

void MUVGAMEZhanShiView::addRateButton() {
  Node* button = addChild(create<RateUsView>(), kRateButtonZ);
  button->shift(kRateButtonShift);
  button->setName(kRateButtonName);
}

void MUVGAMEZhanShiView::changeSceneWithTag(int tag) {
  // The panel can ask for the background on show, for instance when an effect was chosen in
  // between. Without this check one node would be pushed both as the old and as the new.
  if (tag == currentBg_) return;
  const Vec2 onShow = kDesignSize.center();
  push(*getUIBgNode()->getChildByTag(currentBg_), kLeavingZ, onShow);
  // On a canvas 1000 wide the new one travels from -500 to 500 while the old goes from 500 to
  // 1500, edge to edge.
  push(*getUIBgNode()->getChildByTag(tag), kComingZ, onShow - Vec2{kDesignSize.width, 0});
  sweepSparkles();
  currentBg_ = tag;
}

void MUVGAMEZhanShiView::near_body(float closeness) {
  // Counted from the stored place, not the present one, so repeated calls do not add up. At 0.5
  // each of the two moves 30 and the gap shrinks by 60.
  find(this, "nan")->setX(nanInitPos_.x + kStepTogether * closeness);
  find(this, "nv")->setX(nvInitPos_.x - kStepTogether * closeness);
}

bool MUVGAMEZhanShiView::onTouchBegan(const Touch& touch) {
  // Touches beside the camera are not claimed.
  if (!getIsClickNode(camera(), touch.location)) return false;
  sounds().playClickTool();
  const Ref<ZhaoXiangView> frame = create<ZhaoXiangView>();
  addSUINode(frame);
  frame->setZ(kFrameZ);
  setPhotoMode(true);
  return true;
}

void MUVGAMEZhanShiView::callback(std::string_view word) {
  if (word != kFrameClosed) return;
  setPhotoMode(false);
  // Undoes whatever closeness was set while the frame was open.
  near_body(0);
}

void MUVGAMEZhanShiView::setPhotoMode(bool on) {
  camera()->setVisible(!on);
  toolView_->setVisible(!on);
  getChildByName(kRateButtonName)->setVisible(!on);
  ButtonLayer::getInstance()->setNextVisible(!on, false);
}

}  // namespace sb
