/*
 * Plays the fruit step of the cake: a tray slides in, six fruits are dragged to their places, and
 * the remaining pieces pop up by themselves. fruitTrayOpen_ lets takeFruit claim touches only
 * while the tray is in use. The dragged fruit's tag names its place on the cake, and fruitCount_
 * ends the step when all six are set.
 */
#include "engine/action/actions.h"
#include "levels/ceremony/dessert/cake_popup.h"
#include "look/part_pictures.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"
#include "shell/view/find.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr int kFruits = 6;
constexpr float kDragScale = 0.5f;
constexpr float kPlaceDiameter = 100;
constexpr float kPlaceFadeSeconds = 0.3f;

constexpr float kSlideSeconds = 0.5f;
constexpr float kTrayReadySeconds = 1.5f;
/// From the last fruit until the tray is gone and the other pieces start to appear.
constexpr float kTrayGoneSeconds = 1;
constexpr float kGarnishSeconds = 2.5f;

constexpr float kPopSeconds = 0.5f;
/// Between one fruit's popping up and the next one's.
constexpr float kStagger = 0.1f;
constexpr float kTrayHop = 20;
constexpr float kGarnishHop = 15;

void popUpAfter(Node& fruit, float wait, float hop) {
  // The full scale has to be read before it is set to 0, or the fruit would grow to nothing.
  const Action grow = scaleTo(kPopSeconds, fruit.getScale()).eased(backOut());
  fruit.setVisible(true);
  fruit.setScale(0);
  fruit.run(
      sequence(after(wait, [] { sounds().playClickToolDouDou(); }), spawn(grow, jumpBy(kPopSeconds, {0, 0}, hop))));
}

Vec2 heightOf(const Node& node) {
  return {0, node.getContentSize().height};
}

}  // namespace

void MUVGAMEDessertDanGaoView::openFruitTray() {
  fruitTrayOpen_ = true;
  Node* tray = addChild(ReaderManager::getNodeFromStudio("l_csb/4_tool.csb", ALIGNTYPE::Bottom, SCALETYPE::FitWidth));
  tray->setName("ui_2");

  Node* shelf = find(tray, "bg");
  for (const Ref<Node>& child : shelf->getChildren()) {
    // The pieces follow the slide in the order of their tags: tag 1 starts at 0.5 seconds, tag 6
    // at 1. The pop of tag 6 ends at 1.5, when touch comes back.
    const float wait = kSlideSeconds + static_cast<float>(child->getTag() - 1) * kStagger;
    if (child->getName() == kShadowName) {
      child->setOpacity(0);
      child->run(sequence(delay(wait), fadeIn(kPopSeconds)));
    } else {
      paintPart(child, fruitPicture(playThrough().get_gk4_dangao_shuiguo()));
      popUpAfter(*child, wait, kTrayHop);
    }
  }
  enableTouchAfter(kTrayReadySeconds);

  shelf->shift(-heightOf(*shelf));
  shelf->run(moveBy(kSlideSeconds, heightOf(*shelf)));
  sounds().playAddTool();
}

bool MUVGAMEDessertDanGaoView::takeFruit(const Touch& touch) {
  if (!fruitTrayOpen_) return false;
  for (const Ref<Node>& fruit : find(getChildByName("ui_2"), "bg")->getChildren()) {
    if (fruit->getName() != "shuiguo_ui" || !getIsClickNode(fruit, touch.location)) continue;
    beginDrag(fruit, touch, {.scale = kDragScale});
    // getFruitPlace reads the dragged node, so the drag has to begin first.
    EffectManager::playShanShuo(getFruitPlace());
    return true;
  }
  return false;
}

Node* MUVGAMEDessertDanGaoView::getFruitPlace() const {
  return onCake("shuiguo_root")->getChildByTag(getDropNode()->getTag());
}

void MUVGAMEDessertDanGaoView::onTouchMoved(const Touch& touch) {
  if (!isDragging() || !getIsClickNodeCircle(getFruitPlace(), getDropPoint(touch), kPlaceDiameter)) return;
  stopBlinking(getFruitPlace());
  ParManager::addWanChengXiaoParticle(getFruitPlace(), true);
  // This ends the drag, so it follows the last use of getFruitPlace.
  consumeDrop(Original::StaysHidden);
  if (++fruitCount_ == kFruits) finishFruit();
}

void MUVGAMEDessertDanGaoView::onTouchEnded(const Touch& /*touch*/) {
  // A fruit that was set is no longer being dragged, and its place stays visible.
  if (isDragging()) fadeOutAndHide(getFruitPlace(), kPlaceFadeSeconds);
}

void MUVGAMEDessertDanGaoView::finishFruit() {
  // Cleared at once, so that takeFruit no longer looks into a tray that is about to be removed.
  fruitTrayOpen_ = false;
  Node* tray = getChildByName("ui_2");
  Node* shelf = find(tray, "bg");
  shelf->run(spawn(moveBy(kSlideSeconds, -heightOf(*shelf)), fadeOut(kSlideSeconds)));
  tray->run(sequence(delay(kTrayGoneSeconds), removeSelf()));

  for (const Ref<Node>& piece : onCake("shuiguo_root")->getChildren()) {
    // The six places filled by hand are visible already. The waits of the others count from tag 7:
    // tag 7 waits 1 second, tag 8 waits 1.1.
    if (piece->isVisible()) continue;
    popUpAfter(*piece, kTrayGoneSeconds + static_cast<float>(piece->getTag() - kFruits - 1) * kStagger, kGarnishHop);
  }
  run(after(kGarnishSeconds, [this] {
    ParManager::addWanChengParticle(find(this, "sesu_chufa_pos"), true);
    finishStep();
  }));
}

}  // namespace sb
