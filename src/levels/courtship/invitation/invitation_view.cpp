/*
 * Shows a card with a message and closes it on a tap. onRun lays the screen out with the card
 * shrunk to nothing, then a timed sequence pops the card up and has the message typed. A tap
 * counts only while the message is at kReadyOpacity; the card then shrinks, the hearts are ended
 * and the closing effect follows.
 */
#include "levels/courtship/invitation/invitation_view.h"

#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/language/language_manager.h"
#include "shell/layers/effect_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/level/staging.h"
#include "toolkit/story/typewriter.h"

namespace sb {
namespace {

constexpr float kCardDelay = 1;
constexpr float kCardScale = 1.3f;
constexpr float kHeartsScale = 1.5f;
constexpr std::string_view kHeartsName = "par";

}  // namespace

void MUVGAMEYaoQingHanView::onRun() {
  loadBackground("l_csb/1_bj.csb");
  loadUI("l_csb/yaoqinghan.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
  find(this, "root")->setScale(0);
  const LanguageManager& language = *LanguageManager::getInstance();
  find<Text>(this, "title_text")->setString(language.getInfo("0_0_1"));
  Text* message = find<Text>(this, "text");
  message->setString(language.getInfo("0_0_2"));
  message->setVisible(false);

  // The second wait starts when the first has ended: the card pops up after 1 second, and the
  // typing starts at 1 + kPopSeconds.
  run(sequence(after(kCardDelay, [this] { popCard(); }), after(EffectManager::kPopSeconds, [this] { typeMessage(); })));
}

void MUVGAMEYaoQingHanView::popCard() {
  Node* card = find(this, "root");
  sounds().playClickToolDouDou();
  EffectManager::playBySmallToBig(card, kCardScale, kCardScale);
  Node* hearts = ParManager::addParticle("Velmora/xin.plist", card);
  hearts->setScale(kHeartsScale * ScreenManager::getScreenSmallScale());
  hearts->setName(kHeartsName);
}

void MUVGAMEYaoQingHanView::typeMessage() {
  Node* message = find(this, "text");
  message->setVisible(true);
  DuiHuaHelp::getInstance()->onRun(message, false);
}

bool MUVGAMEYaoQingHanView::onTouchBegan(const Touch& /*touch*/) {
  if (find(this, "text")->getOpacity() == kReadyOpacity) closeCard();
  return false;
}

void MUVGAMEYaoQingHanView::closeCard() {
  clearEvent(true);
  EffectManager::playByBigToSmall(find(this, "root"), kCardScale, kCardScale);
  // The hearts are found by the name popCard gave them, and in the effect layer, not under the
  // card.
  finishParticles(EffectLayer::getInstance()->getChildByName(kHeartsName));
  sounds().playEffect("Velmora/click_yaoqinhan.mp3");
  run(after(EffectManager::kPopSeconds, [] { ParManager::addTongGuanPar(); }));
}

}  // namespace sb
