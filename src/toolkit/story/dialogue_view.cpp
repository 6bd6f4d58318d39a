/*
 * Plays a run of dialogue lines over a paused level. `callback` takes the start word, `showDialog`
 * hands one line to the typewriter, and a tap leads through `closeLine` and `goOn` to the next
 * line or to `finish`, which resumes the level and sends the start word back. The opacity of the
 * label carries the state between the steps: it is ready once the line is typed, and busy while it
 * is typed or closing.
 */
#include "toolkit/story/dialogue_view.h"

#include <limits>

#include "shell/effects/effect_manager.h"
#include "shell/layers/main_layer.h"
#include "shell/sound/sound_manager.h"
#include "shell/view/game_helper.h"
#include "toolkit/level/staging.h"
#include "toolkit/story/typewriter.h"

namespace sb {
namespace {

/// The speakers who lean in from the window's edges.
constexpr int kLeftSpeaker = 3;
constexpr int kRightSpeaker = 4;
/// After this line the insert stays, for the blindfold to be put on in it.
constexpr int kBlindfoldLine = 3;

constexpr float kFadeSeconds = 0.5f;
constexpr float kSkipDiameter = 85;
constexpr float kSkipShrinkSeconds = 0.25f;

void prepareSpeaker(Node& speaker) {
  speaker.setVisible(false);
  hideNamed(&speaker, {"yanzhao_daishang", "yanzhao_sy"});
  if (speaker.getTag() == kLeftSpeaker || speaker.getTag() == kRightSpeaker) {
    const float edge = speaker.getTag() == kLeftSpeaker ? 0 : windowSize().width;
    // The window's edge is turned into the parent's coordinates, as the content is scaled and
    // placed to fit.
    speaker.setX(speaker.getParent()->toLocal({edge, 0}).x);
  }
}

bool hitsSkipButton(const Node* skip, Vec2 point) {
  // The circle lies round the button's anchor, which is outside its picture; a tap on the picture must count too.
  return (BaseView::getIsClickNodeCircle(skip, point, kSkipDiameter) || BaseView::getIsClickNode(skip, point)) &&
         skip->getOpacity() == kReadyOpacity;
}

}  // namespace

void ChaHuaView::onRun() {
  addGrayLayer();
  loadUI("l_csb/cha_hua.csb", ALIGNTYPE::Bottom, SCALETYPE::Contain);
  if (Node* boxes = find(getUINode(), "dhk_root")) {
    // Keeps the speech boxes in front of the speakers.
    boxes->setZ(std::numeric_limits<int>::max());
    hideChildren(boxes);
  }
  if (const Node* speakers = find(getUINode(), "ren_root")) {
    for (const Ref<Node>& speaker : speakers->getChildren()) prepareSpeaker(*speaker);
  }
  game_pause(MainLayer::getInstance());
}

void ChaHuaView::callback(std::string_view word) {
  if (word == "remove") {
    fadeAway();
  } else {
    start(word);
  }
}

void ChaHuaView::start(std::string_view word) {
  shuoMing_ = word;
  const std::vector<int> lines = GameHelper::getArrayByString(word, '_');
  const bool valid = lines.size() >= 2;
  lastLine_ = valid ? lines[1] : 0;
  showDialog(valid ? lines[0] : 0);
}

Text* ChaHuaView::findLine(int line) const {
  return find<Text>(find(getUINode(), "dhk_root"), "text", line);
}

Node* ChaHuaView::getSkipButton() const {
  return find(getUINode(), DuiHuaHelp::kSkipButtonName);
}

void ChaHuaView::showDialog(int line) {
  currentLine_ = line;
  Text* label = findLine(line);
  if (!label) {
    // As an action, since the insert may not have been added to its level yet.
    return run(call([this] { finish(false); }));
  }
  Node* box = label->getParent();
  // Several lines may share a box, so the text of an earlier one must go before the new one shows.
  for (const Ref<Node>& other : box->getChildren()) {
    if (other->getName() == "text") other->setVisible(false);
  }
  // A box and its speaker have the same tag.
  showSpeaker(box->getTag());
  box->setVisible(true);
  speak(box, label, "0_1_" + std::to_string(line), true);
}

void ChaHuaView::showSpeaker(int tag) {
  Node* speaker = find(this, "ren", tag);
  // A speaker who is already on stage does not fade in again for the next line.
  if (!speaker || speaker->isVisible()) return;
  fadeInFromNothing(speaker, kFadeSeconds);
  EffectManager::addZhaYan(find(speaker, "biyan"));
}

bool ChaHuaView::onTouchBegan(const Touch& touch) {
  Node* label = findLine(currentLine_);
  // A typed line closes with a tap anywhere, but one still being typed only with a tap on the skip
  // button.
  if (label && (label->getOpacity() == kReadyOpacity || hitsSkipButton(getSkipButton(), touch.location))) {
    closeLine(*label);
  }
  // Holds touches back from the level until the insert has finished, even if it stays on view
  // after that.
  return !finished_;
}

void ChaHuaView::closeLine(Node& label) {
  // The line may be cut off while it is typed, and the typewriter would otherwise go on and set
  // the label ready again.
  DuiHuaHelp::getInstance()->stop();
  if (Node* skip = getSkipButton()) {
    skip->stopAllActions();
    // With label and button both busy a second tap finds nothing to close. Otherwise it would
    // queue another `goOn` and pass over a line.
    skip->setOpacity(kBusyOpacity);
    skip->run(scaleTo(kSkipShrinkSeconds, 0));
  }
  label.setOpacity(kBusyOpacity);
  Node* box = label.getParent();
  EffectManager::playByBigToSmall(box);
  sounds().playEffect("dhk_guan.mp3");
  box->run(after(EffectManager::kPopSeconds, [this] { goOn(); }));
}

void ChaHuaView::goOn() {
  if (currentLine_ < lastLine_) {
    showDialog(currentLine_ + 1);
  } else {
    finish(currentLine_ == kBlindfoldLine);
  }
}

void ChaHuaView::finish(bool stays) {
  if (!stays) fadeAway();
  finished_ = true;
  // First, so that the level may answer with another insert.
  game_resume(MainLayer::getInstance());
  tellParent(shuoMing_);
}

void ChaHuaView::fadeAway() {
  if (const Node* content = getUINode()) {
    for (const Ref<Node>& child : content->getChildren()) child->run(fadeOut(kFadeSeconds));
  }
  // The wait is as long as the fades of the children, so the insert goes when they are done.
  run(sequence(delay(kFadeSeconds), removeSelf()));
}

// The level owns the insert, which removes itself in `fadeAway`, so the returned pointer should
// not be kept past that.
ChaHuaView* openDialogue(BaseView& level, std::string_view startWord) {
  ChaHuaView* insert = level.addChild(create<ChaHuaView>());
  insert->callback(startWord);
  return insert;
}

}  // namespace sb
