/*
 * Types the text of a label at a steady pace and tells the screen when it stands. `speak` fills
 * the label and calls `onRun`, which splits the text and starts a ticker on the running scene;
 * each tick calls `updateStr`, which shows one more character or ends the run. There is one ticker
 * and one label at a time, so a new line breaks off the former one, whose done word is then not
 * sent.
 */
#include "toolkit/story/typewriter.h"

#include <algorithm>
#include <bit>

#include "engine/scene/sprite.h"
#include "shell/effects/effect_manager.h"
#include "shell/language/language_manager.h"
#include "shell/layers/main_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/view/base_view.h"
#include "toolkit/story/comic_view.h"

namespace sb {
namespace {

// At 15 ticks a second, 30 characters take two seconds.
constexpr float kTickSeconds = 1.0f / 15;

/// Puts the button just inside the box's corner.
constexpr Vec2 kSkipAnchor{1.05f, -0.05f};
constexpr float kSkipWaitSeconds = 0.5f;
constexpr float kSkipGrowSeconds = 0.5f;
constexpr float kSkipPulse = 1.05f;
constexpr float kSkipPulseSeconds = 0.75f;

/// A lead byte tells the length by its leading ones; a stray continuation byte counts as leading two.
std::size_t sequenceLength(unsigned char lead) {
  constexpr int kLongest = 7;
  const int ones = std::countl_one(lead);
  // An ASCII byte has no leading one and stands alone, 0xE5 has three and takes three bytes, and
  // 0xFF has eight, which is cut to 7.
  return ones == 0 ? 1 : std::clamp(ones, 2, kLongest);
}

void addSkipButton(const Node* box, bool visible) {
  Node* holder = box ? box->getParent() : nullptr;
  if (!holder) return;
  // The holder outlives the single lines, so the button of the former line has to go first.
  holder->removeChildByName(DuiHuaHelp::kSkipButtonName);
  Sprite* skip = holder->addChild(make<Sprite>("skip.png"));
  skip->setName(DuiHuaHelp::kSkipButtonName);
  skip->setAnchor(kSkipAnchor);
  // Finds the lower right corner whatever the box's anchor: from an anchor in the middle it is
  // half a width right and half a height down.
  skip->setPosition(box->getPosition() + box->getContentSize().at(Vec2{1, 0} - box->getAnchor()));
  skip->setScale(0);
  skip->setVisible(visible);
  skip->run(
      sequence(delay(kSkipWaitSeconds), scaleTo(kSkipGrowSeconds, 1),
               repeatForever(scaleBy(kSkipPulseSeconds, kSkipPulse), scaleBy(kSkipPulseSeconds, 1 / kSkipPulse))));
}

void announceEnd() {
  auto* screen = dynamic_cast<BaseView*>(MainLayer::getInstance()->getUINode());
  if (!screen) return;
  screen->callback(DuiHuaHelp::kDoneWord);
  if (auto* comic = screen->getChildByName<BaseView>(MUVGAMEManHuaView::kName)) comic->callback(DuiHuaHelp::kDoneWord);
}

}  // namespace

void DuiHuaHelp::onRun(Node* text, bool showSkip) {
  stop();
  textNode_ = dynamic_cast<Text*>(text);
  if (!textNode_) return;
  shownCount_ = 0;
  chars_ = parseUTF8(textNode_->getString());
  // Busy means still typing; `ChaHuaView` reads this to tell whether a tap may close the line.
  textNode_->setOpacity(kBusyOpacity);
  textNode_->reveal(0);
  runningScene()->run(repeatForever(after(kTickSeconds, [this] { updateStr(); })), kTypewriterActionTag);
  addSkipButton(textNode_->getParent(), showSkip);
}

void DuiHuaHelp::stop() {
  runningScene()->stopAction(kTypewriterActionTag);
}

void DuiHuaHelp::updateStr() {
  if (!textNode_) return stop();
  // The count runs one past the end: 3 characters take four ticks, and the fifth ends the run. An
  // empty text ends on the second tick.
  if (shownCount_ <= chars_.size()) {
    // `reveal` is given a length in bytes, not in characters.
    textNode_->reveal(subUTF8(++shownCount_).size());
    textNode_->setVisible(true);
    return;
  }
  // Comes before the announcement, so that a line started in answer to the done word is not
  // stopped here.
  stop();
  textNode_->setOpacity(kReadyOpacity);
  announceEnd();
}

std::vector<std::string> DuiHuaHelp::parseUTF8(std::string_view text) {
  // Each piece has at least one byte, so the loop ends, and a sequence cut off by the end of the
  // text becomes a shorter last piece.
  std::vector<std::string> chars;
  while (!text.empty()) text.remove_prefix(chars.emplace_back(text.substr(0, sequenceLength(text.front()))).size());
  return chars;
}

std::string DuiHuaHelp::subUTF8(std::size_t count) const {
  std::string prefix;
  for (std::size_t i = 0; i < std::min(count, chars_.size()); ++i) prefix += chars_[i];
  return prefix;
}

void speak(Node* box, Text* label, std::string_view textId, bool showSkip) {
  if (!label) return;
  // Must come before `onRun`, which splits the string the label has at that moment.
  label->setString(LanguageManager::getInstance()->getInfo(textId));
  label->setVisible(true);
  EffectManager::playBySmallToBig(box);
  sounds().playEffect("dhk_kai.mp3");
  DuiHuaHelp::getInstance()->onRun(label, showSkip);
}

}  // namespace sb
