// Each measurement takes two gestures: the tape is dragged to its place on the groom, and its band is pulled out.

#include <array>

#include "levels/courtship/suit/cloth_view.h"
#include "levels/courtship/suit/suit_view.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

/// Waist, shoulders, hips, chest, arm and leg.
constexpr std::array<Vec2, 6> kMeasureVectors{{{75, 0}, {110, 0}, {80, 0}, {115, 0}, {0, -75}, {0, -96}}};
/// How many times its vector the band must be pulled.
constexpr float kPullFactor = 2.3f;

constexpr float kPlaceDiameter = 100;
constexpr float kBandDiameter = 130;
constexpr float kHeldTapeScale = 1.2f;
/// The band leaves the case downward unless the tape is turned by this.
constexpr float kLyingDegrees = -90;

constexpr float kRestPercent = 9;
constexpr float kRestY = -7;
constexpr float kSecondsPerPercent = 0.02f;
constexpr float kNotebookSlideSeconds = 0.75f;
constexpr float kWritingSeconds = 2;

// Gives the full pull in the coordinates of the place's parent: the waist's 75 becomes 172.5 to
// the right. An index outside 0 to 5 makes `at` throw.
Vec2 pullOf(int measurement) {
  return kPullFactor * kMeasureVectors.at(static_cast<std::size_t>(measurement));
}

float middleOf(const Node& tape) {
  return tape.getContentSize().height / 2;
}

float lengthOfOnePercent(const ProgressBar& band) {
  return band.getContentSize().width / 100;
}

/// The pen comes down on the notebook and the value appears under it.
void writeValue(Node& value) {
  constexpr float kUntilNibTouches = 0.5f;
  constexpr float kInkSeconds = 1;
  Node* pen = addAnimation(*value.getParent(), "l_csb/bi_anim.csb");
  pen->setPosition(value.getPosition());
  pen->run(sequence(delay(kWritingSeconds), removeSelf()));
  value.run(sequence(after(kUntilNibTouches, [] { sounds().playEffect("Velmora/xiezi.mp3"); }), fadeIn(kInkSeconds),
                     call([] { sounds().playEffect("xiaochenggong.mp3"); })));
}

}  // namespace

Node* MUVGAMEXiFuView::getPlace() const {
  return find(getUINode(), "celiang_pos", measureIndex_ + 1);
}

void MUVGAMEXiFuView::startMeasuring() {
  tapeDragEnabled_ = true;
  measureTouchEnabled_ = true;
  head_move_tishi();
}

void MUVGAMEXiFuView::head_move_tishi() {
  // Places are tagged from 1, so the tag measureIndex_ means the previous place; the first
  // measurement has none and starts from the tape itself.
  const Node* from = measureIndex_ == 0 ? tape_.get() : find(getUINode(), "celiang_pos", measureIndex_);
  HeadManager::addMoveHead(from, getPlace());
}

bool MUVGAMEXiFuView::onTouchBegan(const Touch& touch) {
  if (!measureTouchEnabled_) return false;
  setClickNode(nullptr);
  // The two gestures exclude each other: placeTape turns dragging off before it lets the band be
  // pulled, and play_celiang turns pulling off before startMeasuring allows the next drag.
  if (tapePullEnabled_ && getIsClickNodeCircle(band_, touch.location, kBandDiameter)) {
    sounds().playClickTool();
    const float y = tape_->toLocal(touch.location).y;
    pullBandTo(y);
    // Only a touch at or below the middle takes hold of the band. Higher up, pullBandTo just puts
    // it to rest and later moves are not followed.
    if (y <= middleOf(*tape_)) setClickNode(band_);
    return true;
  }
  if (!tapeDragEnabled_ || !getIsClickNode(tape_, touch.location)) return false;
  beginDrag(tape_, touch, {.scale = kHeldTapeScale});
  ParManager::addGuideTiShi(getPlace(), 1);
  return true;
}

void MUVGAMEXiFuView::onTouchMoved(const Touch& touch) {
  constexpr float kRattleSeconds = 0.3f;
  if (getClickNode()) {
    sounds().playTimeEffect("Velmora/juanchi.mp3", kRattleSeconds);
    const float y = tape_->toLocal(touch.location).y;
    // Only the distance along the tape counts, so one test serves both the lying and the hanging
    // tape. For the waist the band follows down to y = -172.5, and the first move beyond that ends
    // the measurement.
    if (-y <= length(pullOf(measureIndex_))) return pullBandTo(y);
    ParManager::addWanChengXiaoParticle(band_, true);
    HeadManager::removeMoveHead();
    play_celiang();
    // onTouchMoved does not look at measureTouchEnabled_, so letting go of the band is what keeps
    // the same finger from finishing the measurement twice.
    setClickNode(nullptr);
  } else if (isToolInHand() && getIsClickNodeCircle(getPlace(), getDropPoint(touch), kPlaceDiameter)) {
    placeTape();
  }
}

void MUVGAMEXiFuView::placeTape() {
  constexpr float kUntilPull = 0.5f;
  const Node* place = getPlace();
  const Vec2 pull = pullOf(measureIndex_);
  tapeDragEnabled_ = false;
  ParManager::removeGuideTiShi();
  // The tool bar left the tape swelling in an endless action. It has to stop before the scale is
  // set back, or it would go on changing it.
  tape_->stopAllActions();
  tape_->setScale(1);
  tape_->setRotation(pull.x > 0 ? kLyingDegrees : 0);
  moveOnto(tape_, place);
  consumeDrop();
  ParManager::addWanChengXiaoParticle(place, true);

  const Vec2 from = band_->getWorldPosition();
  const Vec2 to = place->getParent()->toWorld(place->getPosition() + pull);
  run(after(kUntilPull, [this, from, to] {
    tapePullEnabled_ = true;
    HeadManager::addMoveHead(from, to);
  }));
}

void MUVGAMEXiFuView::pullBandTo(float y) {
  // With a middle of 50 and a band 300 wide, y = -100 gives 150 / 3 = 50 percent. Less than 9
  // percent, which includes a y above the middle, snaps to rest.
  const float percent = (middleOf(*tape_) - y) / lengthOfOnePercent(*band_);
  if (percent < kRestPercent) return restBand();
  band_->setPercent(percent);
  band_->setY(y);
}

void MUVGAMEXiFuView::restBand() {
  band_->setPercent(kRestPercent);
  band_->setY(kRestY);
}

void MUVGAMEXiFuView::play_celiang() {
  constexpr float kPauseSeconds = 0.5f;
  measureTouchEnabled_ = false;
  tapePullEnabled_ = false;

  const Weak<Node> notebook = find(this, "jishiben");
  sounds().playAddTool();
  EffectManager::EnterRole(notebook, ENTER_DIRECTOR::Left, kNotebookSlideSeconds);
  const Weak<Node> value = find(notebook, "shuzhi_text_root")->getChildByTag(measureIndex_ + 1);
  showTransparent(value);

  // The band starts rolling at once, while the notebook slides in. From 59 percent the answer is
  // 50 * 0.02 + 0.3 = 1.3 s, and the next measurement comes after 0.75 + 2 + 0.5 + 1.3 = 4.55 s.
  const float rollSeconds = chizi_turn0();
  const auto putAway = [notebook] { EffectManager::OutRole(notebook, ENTER_DIRECTOR::Left, kNotebookSlideSeconds); };
  run(sequence(after(kNotebookSlideSeconds, [value] { writeValue(*value); }), after(kWritingSeconds, putAway),
               after(kPauseSeconds + rollSeconds, [this] { nextMeasurement(); })));
}

float MUVGAMEXiFuView::chizi_turn0() {
  constexpr float kSettleSeconds = 0.3f;
  band_->run(repeatForever(after(kSecondsPerPercent, [this] {
    const float percent = band_->getPercent() - 1;
    // The inverse of the formula in pullBandTo, so the band comes out one percent shorter at each
    // tick.
    if (percent > kRestPercent) return pullBandTo(middleOf(*tape_) - percent * lengthOfOnePercent(*band_));
    restBand();
    band_->stopAllActions();
  })));
  return (band_->getPercent() - kRestPercent) * kSecondsPerPercent + kSettleSeconds;
}

void MUVGAMEXiFuView::nextMeasurement() {
  // After the sixth measurement the index equals the array's size. startMeasuring is not called
  // then, so measureTouchEnabled_ stays false and onTouchBegan refuses further touches.
  if (++measureIndex_ < std::ssize(kMeasureVectors)) return startMeasuring();
  changeView(*this, [this] {
    setRoomVisible(false);
    tape_->setVisible(false);
    addChild(create<MUVGAMEXiFuBuLiaoView>())->setName(MUVGAMEXiFuBuLiaoView::kName);
  });
}

}  // namespace sb
