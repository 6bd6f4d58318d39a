/*
 * Freezes the screen into a picture on a card, then lets the player save it or send the card away.
 * Opening loads the backdrop and the card first, because the picture is mounted on a part of that
 * card and the buttons are corrected by its scale. The start of a touch only records which button
 * was hit, and the end of the touch acts on it. Leaving fades the backdrop and flies the card out,
 * and only then is the view removed and the screen beneath told. The effect layer is hidden in the
 * meantime and comes back on exit.
 */
#include "look/show/screenshot_popup.h"

#include <algorithm>

#include "engine/core/random.h"
#include "look/show/screenshot.h"
#include "shell/effects/effect_manager.h"
#include "shell/layers/effect_layer.h"
#include "shell/layers/main_layer.h"
#include "shell/layers/ui_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

constexpr std::string_view kBackdropName = "__bg";
constexpr float kFlashSeconds = 0.2f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kSlideSeconds = 1.0f;

/// The card goes out to the right in one of two ways: it tips back first, or it takes a run-up.
Action flyAway() {
  // Wrapped in an action so that the sound plays when its turn in the sequence comes, not while
  // the sequence is being built.
  const Action whoosh = call([] { sounds().playAddTool(); });
  const Action slide = moveBy(kSlideSeconds, {windowSize().width, 0});
  if (randomBelow(2) == 0) return sequence(whoosh, slide.eased(backIn()));
  const Action tipBack = spawn(rotateBy(0.25f, -15).eased(easeOut(3)), scaleBy(0.25f, 0.8f).eased(easeOut(3)));
  return sequence(tipBack, delay(0.1f), whoosh, slide);
}

}  // namespace

void PrintScreenView::onRun() {
  EffectManager::addPrintScreen();
  run(after(kFlashSeconds, [] { EffectLayer::getInstance()->setVisible(false); }));
  sounds().playEffect("printscreen/xiangji.mp3");

  Sprite* backdrop = addChild(make<Sprite>("printscreen/printscreen_alpha_bg.png"));
  backdrop->setName(kBackdropName);
  backdrop->setPosition(windowCenter());
  backdrop->setScale(ScreenManager::getScreenBigScale(kPanelDesignSize));
  loadUI("printscreen/printscreen.csb", ALIGNTYPE::Center, SCALETYPE::Stretch, kPanelDesignSize);
  mountCapture();
  arrangeButtons();
}

void PrintScreenView::onExit() {
  EffectLayer::getInstance()->setVisible(true);
}

void PrintScreenView::mountCapture() {
  Node* card = part("png");
  const Node* area = part("core");
  Node* capture = card->addChild(PrintScreenManager::getInstance()->printScreen());
  capture->setPosition(card->getContentSize().center());
  // Worked out for each axis, so that the whole window fits the area: an area of 600 by 900 at
  // scale 1 in a window of 750 by 1500 gives 0.8 and 0.6.
  capture->setScale(area->getContentSize().at(area->getScale()) / windowSize().at({1, 1}));
}

void PrintScreenView::arrangeButtons() {
  // The card is stretched to the window's shape, as the photo is; what lies on it must keep its own.
  const Vec2 stretch = getUINode()->getScale();
  for (const char* name : {"close", "email", "photo", "crest", "corsage"}) {
    // Cancels the uneven part of the parent's scale. With a stretch of 1.2 by 1.5 the part gets 1
    // by 0.8, and so appears at 1.2 both ways.
    part(name)->setScale(std::min(stretch.x, stretch.y) / stretch);
  }
  part("email")->setVisible(false);
  // With its neighbour hidden, the button moves to the midpoint of the two: 200 and 400 give 300.
  part("photo")->setX((part("photo")->getX() + part("email")->getX()) / 2);
}

bool PrintScreenView::onTouchBegan(const Touch& touch) {
  // A touch that hits neither button is claimed too, so it does not reach what lies behind the
  // card.
  setClickNode(namedNodeAt(getUINode(), {"close", "photo"}, touch.location));
  return true;
}

void PrintScreenView::onTouchEnded(const Touch& /*touch*/) {
  if (getClickNode() == part("photo")) PrintScreenManager::getInstance()->savePrintScreen();
  if (getClickNode() == part("close") && getUINode()->getRotation() == 0) leave();
}

void PrintScreenView::leave() {
  beginLeaving();
  getChildByName(kBackdropName)->run(fadeOut(kFadeSeconds));
  getUINode()->run(sequence(flyAway(), call([this] { close(); })));
}

void PrintScreenView::close() {
  // From here on the function uses no member of this view, which has just been handed over for
  // removal.
  UiLayer::getInstance()->removeHideBannerUI(this);
  // The cast gives null when the main layer's node is not a BaseView, and then nobody is told.
  if (auto* screen = dynamic_cast<BaseView*>(MainLayer::getInstance()->getUINode()))
    screen->callback("game_system_jietu");
}

}  // namespace sb
