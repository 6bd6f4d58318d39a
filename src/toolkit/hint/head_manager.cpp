/*
 * Shows animated hands on the effect layer that point out where to tap, drag or look. Nothing is
 * stored here: a hand is found again by its name, and a bouncing one also by the tag of its
 * target. Adding a tapping or dragging hand first removes all others, while bouncing hands are
 * added beside those already there.
 */
#include "toolkit/hint/head_manager.h"

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "shell/layers/effect_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/view/find.h"

namespace sb {
namespace {

struct Hand {
  std::string_view name;
  std::string_view picture;
  /// Where in the picture the fingertip is.
  Vec2 anchor;
};

constexpr Hand kTapping{"click_head", "head_click1.png", {0.25f, 0.7f}};
constexpr Hand kDragging{"move_head", "head_move.png", {0, 1}};
constexpr Hand kBouncing{"tishiquan_head", "head_guide.png", {0.5f, 0}};

/// Just above a floating copy.
constexpr int kHandZ = 101;
constexpr float kTapFrameSeconds = 0.3f;
constexpr float kDragSeconds = 3;
constexpr float kHopSeconds = 0.8f;
constexpr float kHopHeight = 50;

// The anchor is the fingertip, so that is the part of the picture that lands on the given point.
// The effect layer owns the hand.
Sprite* addHand(const Hand& hand, Vec2 at) {
  Sprite* sprite = EffectLayer::getInstance()->addChild(make<Sprite>(hand.picture), kHandZ);
  sprite->setName(hand.name);
  sprite->setAnchor(hand.anchor);
  sprite->setScale(ScreenManager::getScreenSmallScale());
  sprite->setPosition(at);
  return sprite;
}

void removeAllHands() {
  HeadManager::removeClickHead();
  HeadManager::removeMoveHead();
  HeadManager::removeGuideHead();
}

Vec2 placeOn(const Node& target, HEADPOSITION position) {
  if (position == HEADPOSITION::Above) return target.getWorldPosition();
  // The way from the anchor to the centre, in the parent's coordinates. For a size of 100 by 60,
  // anchor (0, 0) and scale 2 it is (50, 30) * 2, so (100, 60). The sum with the position is then
  // converted to a world point.
  const Vec2 toCentre = target.getContentSize().at(Vec2{0.5f, 0.5f} - target.getAnchor()) * target.getScale();
  const Vec2 centre = target.getPosition() + toCentre;
  return target.getParent() ? target.getParent()->toWorld(centre) : centre;
}

}  // namespace

void HeadManager::addClickHead(const Node* target, HEADPOSITION position) {
  if (!target) return;
  removeAllHands();
  addHand(kTapping, placeOn(*target, position))
      ->run(repeatForever(animate(kTapFrameSeconds, {std::string(kTapping.picture), "head_click2.png"})));
}

void HeadManager::removeClickHead() {
  EffectLayer::getInstance()->removeChildByName(kTapping.name);
}

void HeadManager::addMoveHead(Vec2 from, Vec2 to) {
  removeAllHands();
  // The second move takes no time: the hand jumps back to the start and only ever drags in one
  // direction.
  addHand(kDragging, from)->run(repeatForever(moveTo(kDragSeconds, to).eased(exponentialOut()), moveTo(0, from)));
}

void HeadManager::addMoveHead(const Node* from, const Node* to) {
  // The positions are read once, so the hand does not follow nodes that move later.
  if (from && to) addMoveHead(from->getWorldPosition(), to->getWorldPosition());
}

void HeadManager::removeMoveHead() {
  EffectLayer::getInstance()->removeChildByName(kDragging.name);
}

void HeadManager::addGuideHead(const Node* target, HEADPOSITION position) {
  if (!target) return;
  Sprite* hand = addHand(kBouncing, placeOn(*target, position));
  // All bouncing hands share one name, so the tag is what tells removeGuideHead which one belongs
  // to this target. Targets with hands at the same time need different tags.
  hand->setTag(target->getTag());
  // The jump ends where it began, so the hand hops on the spot.
  hand->run(repeatForever(jumpTo(kHopSeconds, hand->getPosition(), kHopHeight)));
}

void HeadManager::removeGuideHead(const Node* target) {
  if (!target) return;
  if (Node* hand = findChild(EffectLayer::getInstance(), kBouncing.name, target->getTag())) hand->removeFromParent();
}

// Several hands can carry this name, so it goes on until none is found.
void HeadManager::removeGuideHead() {
  while (Node* hand = EffectLayer::getInstance()->getChildByName(kBouncing.name)) hand->removeFromParent();
}

}  // namespace sb
