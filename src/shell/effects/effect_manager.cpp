/*
 * Builds short animations out of engine actions and hands them to nodes, which play them after the
 * call has returned. Most work on a node the caller owns and measure from its present place or a
 * given scale, so that they can end there. The camera flash and the change of view instead add
 * pictures of their own to the effect layer, which remove themselves when done.
 */
#include "shell/effects/effect_manager.h"

#include <optional>

#include "engine/action/actions.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "shell/effects/particle_manager.h"
#include "shell/layers/effect_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

constexpr int kCoverZ = 200;
// One above the cover, so that the sparkles are drawn over the veil.
constexpr int kSweepSparklesZ = 201;
constexpr float kRoleEaseRate = 5;

/// The way from a figure's place to beyond that side of the window.
std::optional<Vec2> wayOut(ENTER_DIRECTOR side) {
  // A whole window's extent takes a figure that stands inside the window out of it from wherever
  // it stands. For Right in a window 750 points wide the way is (750, 0).
  const Size extent = windowInDesignPoints();
  switch (side) {
    case ENTER_DIRECTOR::Left:
      return Vec2{-extent.width, 0};
    case ENTER_DIRECTOR::Right:
      return Vec2{extent.width, 0};
    case ENTER_DIRECTOR::Top:
      return Vec2{0, extent.height};
    case ENTER_DIRECTOR::Bottom:
      return Vec2{0, -extent.height};
  }
  // Reached for a value outside the enum; EnterRole and OutRole then just make the node visible.
  return std::nullopt;
}

/// A picture in the middle of the window, over the screen and its effects.
Sprite* addCover(std::string_view picture) {
  Sprite* cover = EffectLayer::getInstance()->addChild(make<Sprite>(picture), kCoverZ);
  cover->setPosition(windowCenter());
  return cover;
}

void addSweepSparkles(const std::string& file) {
  ParticleSystem* sparkles = ParManager::addParticle(file, windowSize().at({0.5f, 0}));
  sparkles->setZ(kSweepSparklesZ);
  sparkles->setScale(ScreenManager::getScreenBigScale());
  // Timed to the veil of addChangeView: the sparkles wait 0.5 s while it fades in, then climb the
  // window's height during the second in which it is opaque.
  sparkles->run(sequence(delay(0.5f), moveBy(1, {0, windowSize().height}),
                         call([sparkles] { ParManager::letDieOut(sparkles); })));
}

}  // namespace

void EffectManager::playBySmallToBig(Node* node, float scaleX, float scaleY) {
  if (!node) return;
  node->setScale(0);
  // The backOut easing swells past the target scale before settling on it.
  node->run(scaleTo(kPopSeconds, {scaleX, scaleY}).eased(backOut()));
}

void EffectManager::playByBigToSmall(Node* node, float scaleX, float scaleY) {
  if (!node) return;
  node->setScale({scaleX, scaleY});
  node->run(scaleTo(kPopSeconds, 0).eased(backIn()));
}

void EffectManager::playToFlatToInit(Node* node, float scaleX, float scaleY) {
  if (!node) return;
  constexpr float kBeat = 0.1f;
  constexpr Vec2 kFlat{1.1f, 0.7f};
  constexpr Vec2 kTall{0.9f, 1.1f};
  const Vec2 rest{scaleX, scaleY};
  // Without this, a second press would run two squashes at once, both setting the scale. It also
  // ends any rocking.
  node->stopAllActions();
  // The factors multiply the resting scale. At rest 2 by 2 the node goes to 2.2 by 1.4, then 1.8
  // by 2.2, and is back at 2 by 2 after 0.3 s.
  node->run(sequence(scaleTo(kBeat, rest * kFlat), scaleTo(kBeat, rest * kTall), scaleTo(kBeat, rest)));
}

Action EffectManager::rocking() {
  constexpr float kDegrees = 15;
  // The first half second swings from the present angle to -15 degrees; from then on each swing
  // covers 30.
  return repeatForever(rotateTo(0.5f, -kDegrees), rotateTo(0.5f, kDegrees));
}

void EffectManager::addToolEffect(Node* node) {
  if (!node) return;
  sounds().playAddTool();
  // The place must be read before the shift below, as it is where the flight ends.
  const Vec2 home = node->getPosition();
  const bool fromRight = node->getWorldPosition().x >= windowCenter().x;
  node->setVisible(true);
  node->shift({fromRight ? windowSize().width : -windowSize().width, 0});
  node->run(sequence(moveTo(0.8f, home).eased(backOut()), rocking()));
}

void EffectManager::addDuiGou(Node* node) {
  if (!node) return;
  Sprite* tick = node->addChild(make<Sprite>("duigou.png"));
  tick->setName("duigou");
  tick->setAnchor({0.5f, 0});
  tick->setPosition(node->getContentSize().at({0.5f, 0}));
  // The inverse cancels the scale inherited from the node, which must not be zero: on a node at
  // 0.5 the tick gets 2 and appears at its own size.
  const Vec2 ownSize = 1.0f / node->getScale();
  tick->setScale(ownSize);
  playToFlatToInit(tick, ownSize.x, ownSize.y);
  ParManager::addParticle("particle_duihao.plist", node);
}

void EffectManager::addZhaYan(Node* node) {
  if (!node) return;
  constexpr float kShutSeconds = 0.1f;
  // Each face keeps a pace of its own, so that two do not blink as one.
  const float openSeconds = 2.5f + static_cast<float>(randomBelow(3)) / 10;
  node->setVisible(false);
  // The closed eyes stay hidden for 2.5 to 2.7 s and then show for 0.1 s.
  node->run(repeatForever(delay(openSeconds), show(), delay(kShutSeconds), hide()));
}

void EffectManager::addPinTu(Node* node) {
  if (!node) return;
  constexpr float kSwell = 1.2f;
  // Turns go by the number, so one left at 360 would spin backwards the next time.
  const Action fullTurn = sequence(rotateTo(0.3f, 180), rotateTo(0.3f, 360), rotateTo(0, 0));
  // The two relative scales multiply to 1, so the piece returns to whatever scale it had. The turn
  // lasts 0.6 s, as long as the shrinking.
  node->run(sequence(scaleBy(0.5f, kSwell), delay(0.2f), spawn(scaleBy(0.6f, 1 / kSwell), fullTurn)));
}

void EffectManager::shakeNode(Node* node) {
  if (!node) return;
  constexpr Vec2 kSwing{8, 0};
  sounds().playTimeEffect("unuse.mp3", 0.3f);
  // The moves of 8, -16 and 8 add up to zero, so the node ends where it began, after three rounds
  // of 0.1 s.
  const Action shake =
      repeat(3, sequence(moveBy(0.025f, kSwing), moveBy(0.05f, -2.0f * kSwing), moveBy(0.025f, kSwing)));
  node->run(shake);
  // The first with that tag is the shadow, or else the node itself, which then swings twice as far.
  if (node->getParent()) node->getParent()->getChildByTag(node->getTag())->run(shake);
}

void EffectManager::playShanShuo(Node* node) {
  // The test for visibility also keeps a repeated call from stacking a second pulse on the same
  // node.
  if (!node || node->isVisible()) return;
  node->setVisible(true);
  node->setOpacity(0);
  node->run(repeatForever(fadeTo(0.75f, 200), fadeTo(0.75f, 100)));
}

void EffectManager::EnterRole(Node* node, ENTER_DIRECTOR side, float seconds) {
  if (!node) return;
  node->setVisible(true);
  if (const std::optional<Vec2> way = wayOut(side)) {
    node->shift(*way);
    // The move is the exact reverse of the shift, so the figure lands on its original place.
    node->run(moveBy(seconds, -*way).eased(easeOut(kRoleEaseRate)));
  }
}

void EffectManager::OutRole(Node* node, ENTER_DIRECTOR side, float seconds) {
  if (!node) return;
  node->setVisible(true);
  if (const std::optional<Vec2> way = wayOut(side)) {
    // Once outside, the figure jumps back by the same way and is hidden, which leaves its place
    // right for a later EnterRole.
    node->run(sequence(moveBy(seconds, *way).eased(easeOut(kRoleEaseRate)), moveBy(0, -*way), hide()));
  }
}

void EffectManager::addPrintScreen() {
  constexpr int kDim = 100;
  constexpr float kFlicker = 0.05f;
  sounds().playEffect("printscreen/xiangji.mp3");
  Sprite* flash = addCover("printscreen/effect.png");
  flash->setScale(ScreenManager::getScreenStretch(flash->getContentSize()));
  flash->setOpacity(kDim);
  // Opacity goes from 100 to full and back twice, 0.2 s in all, before the picture removes itself.
  flash->run(sequence(repeat(2, sequence(fadeIn(kFlicker), fadeTo(kFlicker, kDim))), removeSelf()));
}

void EffectManager::addChangeView() {
  addSweepSparkles("guanka/zhuanchang1.plist");
  addSweepSparkles("guanka/zhuanchang2.plist");
  Sprite* veil = addCover("zhuanchang.png");
  veil->setScale(ScreenManager::getScreenBigScale(veil->getContentSize()));
  veil->setOpacity(0);
  veil->run(sequence(fadeIn(0.5f), delay(1), fadeOut(0.5f), removeSelf()));
  sounds().playEffect("zhuanchang.mp3");
}

}  // namespace sb
