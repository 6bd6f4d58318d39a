/*
 * Takes an OK button from hidden through popping and pulsing to pressed and hidden again.
 * Visibility and opacity are its state: a reveal needs it hidden, a press needs the ready opacity,
 * and dismissal holds the busy opacity until the shrink is over. Docking changes the position
 * alone, so it can run beside the scaling.
 */
#include "toolkit/level/ok_button.h"

#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/view/base_view.h"

namespace sb {
namespace {

constexpr float kPulseHigh = 1.05f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kShrinkSeconds = 0.5f;

// In the space of the list's content.
constexpr Vec2 kBesideList{480, 510.21f};
constexpr Vec2 kInPlaceOfList{599.4f, 510.21f};
constexpr float kDockSeconds = 0.5f;
constexpr int kDockTag = 1;

}  // namespace

Action okPulse(float low) {
  return repeatForever(scaleTo(kPulseSeconds, kPulseHigh), scaleTo(kPulseSeconds, low));
}

void revealOkButton(Node* button) {
  // A button that is still shrinking counts as visible, so a reveal during that half second does
  // nothing.
  if (!button || button->isVisible()) return;
  button->setVisible(true);
  ParManager::addChuXianParticle(button);
  EffectManager::playBySmallToBig(button);
  // The pulse waits for the pop to end, as both work on the scale.
  button->run(sequence(delay(EffectManager::kPopSeconds), okPulse()));
}

bool pressOkButton(Node* button, const Touch& touch, Ease shrink, std::function<void()> then) {
  if (!BaseView::getIsClickNode(button, touch.location) || button->getOpacity() != kReadyOpacity) return false;
  sounds().playEffect("wancheng.mp3");
  ParManager::addParticle("particle_duigou.plist", button);
  dismissOkButton(button, shrink, std::move(then));
  return true;
}

void dismissOkButton(Node* button, Ease shrink, std::function<void()> then) {
  if (!button) return;
  button->stopAllActions();
  button->setOpacity(kBusyOpacity);
  // The resets come before `then`, which may therefore reveal the same button at once.
  button->run(sequence(scaleTo(kShrinkSeconds, 0).eased(shrink), call([then = std::move(then)](Node& gone) {
                         gone.setVisible(false);
                         gone.setOpacity(kReadyOpacity);
                         gone.setScale(1);
                         if (then) then();
                       })));
}

void DockedOkButton::dock(Node* button, const Node& listContent) {
  button_ = button;
  if (!button) return;
  // Measured once, through world space, as button and list may have different parents.
  okOpenPos_ = button->getParent()->toLocal(listContent.toWorld(kBesideList));
  okClosedPos_ = button->getParent()->toLocal(listContent.toWorld(kInPlaceOfList));
  button->setVisible(false);
  button->setPosition(okOpenPos_);
}

void DockedOkButton::followList(bool listOpen) {
  if (!button_) return;
  // Only the slide is replaced: a button stopped while it pops in or shrinks would stay that size for good.
  button_->stopAction(kDockTag);
  button_->run(moveTo(kDockSeconds, listOpen ? okOpenPos_ : okClosedPos_), kDockTag);
}

}  // namespace sb
