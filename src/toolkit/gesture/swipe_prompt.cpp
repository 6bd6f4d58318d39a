/*
 * Loads an arrow path and checks that one finger passes its stations in the order of their tags.
 * currentTag_ holds the next station: onTouchMoved advances it, and onTouchEnded either starts
 * over or reports success and removes the prompt. createJianTouWithTag builds a prompt, lays it
 * over a target and leaves it to the parent.
 */
#include "toolkit/gesture/swipe_prompt.h"

#include <array>

#include "shell/sound/sound_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

/// In the order of `SwipeShape`.
constexpr std::array kShapeFiles{
    "game_ui/csb/jiantou_line.csb",  "game_ui/csb/jiantou_circle.csb",   "game_ui/csb/jiantou_left.csb",
    "game_ui/csb/jiantou_right.csb", "game_ui/csb/jiantou_gou.csb",      "game_ui/csb/jiantou_s.csb",
    "game_ui/csb/s_jiantou.csb",     "game_ui/csb/wanqu_up_jiantou.csb",
};

constexpr float kStationDiameter = 100;
/// Invisible, yet not so transparent that the hit test passes it over.
constexpr int kUnreachedOpacity = 1;
constexpr int kPulseHigh = 200;
constexpr int kPulseLow = 80;
constexpr float kPulseSeconds = 0.75f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

HuaDong::HuaDong() {
  // A second finger can therefore neither advance the stroke nor, by being lifted, reset it.
  setTouchListener(oneFinger_.guard(*getTouchListener()));
}

Node* HuaDong::getPath() const {
  return find(getUINode(), "bg");
}

void HuaDong::initWithtag(SwipeShape shape) {
  // Drops the content of an earlier shape, so that the prompt can be given a new one.
  removeAllChildren();
  // The shapes count from 1 and the files from 0, so Line takes the first file. A value outside
  // the list makes at() throw.
  loadUI(kShapeFiles.at(static_cast<std::size_t>(shape) - 1), ALIGNTYPE::Origin, SCALETYPE::Contain);
  fadeInFromNothing(getPath(), kFadeSeconds);
  reset();
}

void HuaDong::reset() {
  currentTag_ = 1;
  const Node* path = getPath();
  if (!path) return;
  for (const Ref<Node>& station : path->getChildren()) {
    // Ends the pulse of an earlier attempt, which would go on changing the opacity set below.
    station->stopAllActions();
    station->setVisible(true);
    station->setOpacity(kUnreachedOpacity);
    if (station->getTag() == currentTag_) {
      station->run(repeatForever(fadeTo(kPulseSeconds, kPulseHigh), fadeTo(kPulseSeconds, kPulseLow)));
    }
  }
}

void HuaDong::setShuoMing(std::string_view word) {
  if (!word.empty()) shuoMing_ = word;
}

bool HuaDong::onTouchBegan(const Touch& touch) {
  // Refusing the touch when there is no path lets the move and end handlers use getPath()
  // unchecked.
  return getPath() && (beginAnywhere_ || getIsClickNode(getPath(), touch.location));
}

void HuaDong::onTouchMoved(const Touch& touch) {
  // Only the next station is tested, so none can be skipped or taken out of order, and one move
  // passes at most one station.
  Node* station = getPath()->getChildByTag(currentTag_);
  if (!getIsClickNodeCircle(station, touch.location, kStationDiameter)) return;
  sounds().playEffect("jindutiao_add.mp3");
  stopBlinking(station);
  ++currentTag_;
  tellParent("game_huadong_ing");
}

void HuaDong::onTouchEnded(const Touch& /*touch*/) {
  // A child with the current tag means that a station is still to be reached. With 5 stations a
  // complete stroke leaves the tag at 6, for which there is no child.
  if (getPath()->getChildByTag(currentTag_)) return reset();
  clearEvent(true);
  getPath()->run(fadeOut(kFadeSeconds));
  run(sequence(fadeOut(kFadeSeconds), removeSelf()));
  tellParent(shuoMing_);
}

// Answers null without a parent or a target. The parent owns the prompt, which removes itself once
// completed, so the pointer should not be kept beyond that.
HuaDong* createJianTouWithTag(SwipeShape shape, BaseView* parent, const Node* target, float scale,
                              std::string_view message, bool beginAnywhere) {
  if (!parent || !target) return nullptr;
  HuaDong* prompt = parent->addChild(create<HuaDong>());
  prompt->initWithtag(shape);
  prompt->setBeginAnywhere(beginAnywhere);
  // The same name for all shapes, so that a prompt can be found without knowing its shape.
  prompt->setName("jiantou_line");
  prompt->setShuoMing(message);
  moveOnto(prompt, target);
  prompt->setRotation(target->getRotation());
  prompt->setSkew(target->getSkew());
  prompt->setScale(target->getScale() * scale);
  return prompt;
}

}  // namespace sb
