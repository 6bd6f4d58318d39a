/*
 * Runs the threading as a loop of swing, tap and verdict. update moves thread and hand together
 * until a tap stops them. The height at that moment decides between succeed, which tells the
 * parent and removes the popup, and miss, which draws the thread back and swings again.
 * tapEnabled_ is true only while the thread is swinging, so further taps change nothing.
 */
#include "levels/courtship/suit/threading_view.h"

#include <cmath>

#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

constexpr float kEyeY = 574;
/// How far above or below the eye's middle the thread still goes through.
constexpr float kEyeRadius = 10;
constexpr float kSwingRadius = 100;
// Points a frame: the thread dawdles at the eye, and gains this much by the turns.
constexpr float kSpeedAtEye = 0.8f;
constexpr float kSpeedGain = 4;

constexpr Vec2 kPush{-50, 0};
constexpr float kPushSeconds = 0.75f;
constexpr float kMoveSeconds = 0.5f;

}  // namespace

void MUVGAMEXiFuChuanZhenView::onRun() {
  constexpr float kOpeningSeconds = 0.5f;
  addGrayLayer();
  sounds().playEffect("tanchukuang.mp3");
  loadUI("l_csb/2_nan_zhenxian.csb", ALIGNTYPE::Center, SCALETYPE::FitWidth);
  thread_ = find(this, "xian");
  hand_ = find(this, "shou");
  run(after(kOpeningSeconds, [this] { swing(); }));
}

void MUVGAMEXiFuChuanZhenView::swing() {
  tapEnabled_ = true;
  scheduleUpdate();
}

void MUVGAMEXiFuChuanZhenView::update(float /*seconds*/) {
  // Gives 0.8 points a frame at the eye, 2.8 at 50 points from it and 4.8 at 100. The elapsed time
  // is ignored, so the pace follows the frame rate.
  const float speed = kSpeedAtEye + kSpeedGain * std::abs(thread_->getY() - kEyeY) / kSwingRadius;
  const Vec2 step{0, movingUp_ ? speed : -speed};
  thread_->shift(step);
  hand_->shift(step);
  // The direction is set by the side the thread is on, not flipped, so even after overshooting the
  // limit it turns back towards the eye.
  if (std::abs(thread_->getY() - kEyeY) >= kSwingRadius) movingUp_ = thread_->getY() < kEyeY;
}

bool MUVGAMEXiFuChuanZhenView::onTouchBegan(const Touch& /*touch*/) {
  constexpr float kPushEaseRate = 4;
  if (!std::exchange(tapEnabled_, false)) return true;
  unscheduleUpdate();
  sounds().playEffect("Velmora/chuanxian.mp3");
  for (Node* node : {thread_, hand_}) node->run(moveBy(kPushSeconds, kPush).eased(easeOut(kPushEaseRate)));
  // Judged at once, though shown only after the push: heights from 564 to 584 go through.
  if (std::abs(thread_->getY() - kEyeY) <= kEyeRadius) {
    run(after(kPushSeconds, [this] { succeed(); }));
  } else {
    miss();
  }
  return true;
}

void MUVGAMEXiFuChuanZhenView::succeed() {
  constexpr float kAdmireSeconds = 1;
  constexpr float kLeaveEaseRate = 3;
  ParManager::addWanChengParticle(find(this, "panduan_node"), true);
  sounds().playAddTool();
  getChildByName("grayLayer")->run(fadeOut(kMoveSeconds));
  // The parent is told before removeSelf, while the popup still has one.
  run(sequence(delay(kAdmireSeconds), moveBy(kMoveSeconds, {0, -windowSize().height}).eased(easeIn(kLeaveEaseRate)),
               call([this] { tellParent(kThreadedWord); }), removeSelf()));
}

void MUVGAMEXiFuChuanZhenView::miss() {
  constexpr float kUntilNextTry = 1.5f;
  run(after(kPushSeconds, [] { sounds().playEffect("Velmora/ao.mp3"); }));
  for (Node* node : {thread_, hand_}) node->run(sequence(delay(kPushSeconds), moveBy(kMoveSeconds, -kPush)));
  // By 1.25 s the thread is back where it was pushed from, so the swing resumes at 1.5 s from the
  // same spot.
  run(after(kUntilNextTry, [this] { swing(); }));
}

}  // namespace sb
