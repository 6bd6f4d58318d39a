/*
 * Builds the button that opens the app wall, in two variants that share the decoration and the
 * touch handling but not the entrance. The full variant loads its scene, decorates the button,
 * hides it for a moment and slides it in, and then sets off the icons that wait behind it. The bar
 * variant only loads, shrinks and decorates. A touch counts only if it begins on the button, and
 * its end opens the wall.
 */
#include "appwall/more_games.h"

#include <fmt/core.h>

#include "appwall/app_view.h"
#include "appwall/popping_icons.h"
#include "engine/particle/particle_system.h"
#include "engine/scene/sprite.h"

namespace sb {
namespace {

constexpr int kPictureCount = 7;
constexpr float kPictureScale = 1.85f;
constexpr float kPictureSeconds = 0.75f;
constexpr float kEdgeSeconds = 1;

constexpr float kHiddenSeconds = 1;
constexpr float kSlideSeconds = 0.5f;
constexpr int kIconsZ = -10;
constexpr float kBarScale = 0.53f;

std::string picturePath(int number) {
  return fmt::format("moregames/{}.png", number);
}

/// One count serves every button.
int nextPicture() {
  // The count starts at 1, the picture a button is created with, so the first change shows 2.
  // After 7 it wraps: 7 % 7 + 1 = 1. Two buttons at once take turns at the numbers, so each may
  // skip some.
  static int number = 1;
  return number = number % kPictureCount + 1;
}

}  // namespace

void MoreGamesView::onRun() {
  loadUI("moregames/moregames.csb", ALIGNTYPE::BottomLeft, SCALETYPE::FitWidth, kPanelDesignSize);
  addAction();
  slideInWithIcons();
}

void MoreGamesBtnView::onRun() {
  setUINode(addChild(ReaderManager::getActionNodeFromStudio("moregames/moregames_btn.csb", ALIGNTYPE::Origin,
                                                            SCALETYPE::Contain, true, kPanelDesignSize)));
  setScale(getScale() * kBarScale);
  addAction();
}

void MoreGamesView::addAction() {
  const Size size = button()->getContentSize();
  const Weak<Sprite> picture = button()->addChild(make<Sprite>(picturePath(1)), -1);
  picture->setName("icon");
  picture->setTag(0);
  picture->setPosition(size.center());
  picture->setScale(kPictureScale);
  picture->run(repeatForever(after(kPictureSeconds, [picture] { picture->setPicture(picturePath(nextPicture())); })));

  Node* sparkle = button()->addChild(make<ParticleSystem>("moregames/anniu_gen.plist"));
  sparkle->run(repeatForever(moveTo(kEdgeSeconds, size.at({1, 0})), moveTo(kEdgeSeconds, size.at({1, 1})),
                             moveTo(kEdgeSeconds, size.at({0, 1})), moveTo(kEdgeSeconds, {0, 0})));
}

void MoreGamesView::slideInWithIcons() {
  const Weak<AddMoreView> icons = button()->addChild(create<AddMoreView>(), kIconsZ);
  icons->setName("addMoreView");
  icons->setPosition(button()->getContentSize().center());

  // Runs after the wait, just before the slide. A button at world x 100 that is 80 wide gets x
  // -180.
  const auto startOutside = [](Node& button) {
    button.setX(-button.getWorldPosition().x - button.getBoundingBox().width());
  };
  button()->setVisible(false);
  // The target position is read while this sequence is built, when the button still stands in its
  // place. The move reads its start only when its turn comes, and so begins outside.
  button()->run(sequence(delay(kHiddenSeconds), show(), call(startOutside),
                         moveTo(kSlideSeconds, button()->getPosition()), call([icons] { icons->play_anim(); })));
}

bool MoreGamesView::onTouchBegan(const Touch& touch) {
  return getIsClickNode(button(), touch.location);
}

void MoreGamesView::onTouchEnded(const Touch& /*touch*/) {
  AppView::open();
}

}  // namespace sb
