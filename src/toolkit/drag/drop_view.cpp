/*
 * Runs the drag of a node by means of a floating copy on the effect layer. The constructor wraps
 * the touch handlers, so that each event first ends a drag that has lost its node or copy, and
 * then reaches the subclass before the copy is moved or sent home. The phase goes from Idle to
 * Held and either straight back, through consumeDrop, or by way of FlyingBack. Both ways finish in
 * clearDrag, which removes the copy and may show the node again.
 */
#include "toolkit/drag/drop_view.h"

#include <cmath>

#include "shell/layers/button_layer.h"
#include "shell/layers/effect_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/drag/likeness.h"

namespace sb {
namespace {

constexpr int kCopyZ = 100;
/// The finger holds the copy near its lower right corner, where it hides least.
constexpr Vec2 kGrip{0.8f, 0.2f};
constexpr float kSwingDegrees = 30;
constexpr float kSwingSeconds = 0.5f;
constexpr float kFlyBackSeconds = 0.3f;
/// The share of the window's width, at either side, in which a tool turns over.
constexpr float kTurningMargin = 0.1f;

void setVisibleWithShadow(Node& node, bool visible) {
  node.setVisible(visible);
  if (Node* shadow = node.getParent() ? BaseView::getYingZi(&node) : nullptr) shadow->setVisible(visible);
}

// An empty size cannot be divided by, so the scale then stays 1.
Vec2 scaleToMatch(Size size, Size wanted) {
  if (size.width <= 0 || size.height <= 0) return {1, 1};
  return {wanted.width / size.width, wanted.height / size.height};
}

}  // namespace

DropView::DropView() {
  // onDropEnd comes after the handler, which may have used up the drag with consumeDrop. In that
  // case nothing is held any more and onDropEnd does nothing.
  const auto release = [this](const auto& handler) {
    return [this, handler](const Touch& touch) {
      endBrokenDrag();
      handler(touch);
      onDropEnd();
    };
  };
  TouchListener listener = *getTouchListener();
  listener.began = [this, began = listener.began](const Touch& touch) {
    endBrokenDrag();
    return began(touch);
  };
  listener.moved = [this, moved = listener.moved](const Touch& touch) {
    endBrokenDrag();
    moved(touch);
    onDropMove(touch);
  };
  listener.ended = release(listener.ended);
  listener.cancelled = release(listener.cancelled);
  // The guard goes on the outside, so further fingers reach neither these wrappers nor the
  // subclass.
  setTouchListener(oneFinger_.guard(std::move(listener)));
}

void DropView::onExit() {
  oneFinger_.forget();
  consumeDrop();
  BaseView::onExit();
}

bool DropView::isDragging() const {
  return phase_ == Phase::Held && dropNode_ && dropingView_ && dropingView_->getParent();
}

void DropView::beginDrag(Node* node, const Touch& touch, const DragLook& look) {
  // An earlier copy may still be flying back. Ending that drag first shows its node again before
  // dropNode_ is overwritten.
  consumeDrop();
  setDropNode(node);
  onDropBegin(touch, look);
}

void DropView::onDropBegin(const Touch& touch, const DragLook& look) {
  if (!dropNode_) return;
  if (dropingView_) dropingView_->removeFromParent();
  ButtonLayer::getInstance()->onDropStartAction();
  sounds().playEffect("drop_music.mp3");

  Sprite* copy = EffectLayer::getInstance()->addChild(
      look.picture.empty() ? makeLikeness(*dropNode_) : make<Sprite>(look.picture), kCopyZ);
  dropingView_ = copy;
  phase_ = Phase::Held;
  copy->setName(kDragCopyName);
  copy->setAnchor(kGrip);
  copy->setWorldPosition(touch.location);

  // Read before the next line overwrites the copy's scale. The copy starts at the size of the
  // node, so a picture of 200 by 100 for a node of 100 by 100 starts at scale (0.5, 1), and then
  // swings to its dragging scale.
  const Vec2 dragScale = copy->getScale() * ScreenManager::getScreenSmallScale() * look.scale;
  copy->setScale(scaleToMatch(copy->getContentSize(), dropNode_->getContentSize()));
  copy->setRotation(look.rotation + kSwingDegrees);
  copy->run(spawn(scaleTo(kSwingSeconds, dragScale).eased(backOut()), rotateTo(kSwingSeconds, look.rotation)));

  if (look.keepVisible) {
    dropNode_->setVisible(true);
  } else {
    setVisibleWithShadow(*dropNode_, false);
  }
}

void DropView::onDropMove(const Touch& touch) {
  if (isDragging()) dropingView_->setWorldPosition(touch.location);
}

void DropView::onDropEnd() {
  endBrokenDrag();
  if (!isDragging()) return;
  // From here on isDragging is false, so a moving finger no longer pulls the copy out of its
  // flight.
  phase_ = Phase::FlyingBack;
  ButtonLayer::getInstance()->onDropEndAction();
  const Vec2 home = dropingView_->getParent()->toLocal(dropNode_->getWorldPosition());
  dropingView_->run(
      sequence(spawn(moveTo(kFlyBackSeconds, home), fadeOut(kFlyBackSeconds)), call([view = Weak<DropView>(this)] {
                 if (view) view->clearDrag(Original::Returns);
               })));
}

void DropView::consumeDrop(Original original) {
  if (phase_ == Phase::Idle) return;
  // A copy that is flying back has already brought the button bar back in onDropEnd.
  if (phase_ == Phase::Held) ButtonLayer::getInstance()->onDropEndAction();
  clearDrag(original);
}

void DropView::endBrokenDrag() {
  // Without a drag consumeDrop returns at once, so a node given to setDropNode in advance is kept.
  if (!dropNode_ || !dropingView_ || !dropingView_->getParent()) consumeDrop();
}

void DropView::clearDrag(Original original) {
  // The phase and both pointers are reset before the nodes they named are touched, so anything
  // that asks during the removal finds no drag.
  phase_ = Phase::Idle;
  if (Sprite* copy = std::exchange(dropingView_, nullptr)) copy->removeFromParent();
  Node* node = std::exchange(dropNode_, nullptr);
  if (node && original == Original::Returns) setVisibleWithShadow(*node, true);
}

Vec2 DropView::getDropPoint(const Touch& touch, Vec2 tip) const {
  if (!dropingView_) return touch.location;
  // For a copy of 100 by 200 at scale 0.5, the default tip gives (-30, 60) * 0.5, a point 15 to
  // the left of the finger and 30 above it. A mirrored copy has a negative x scale, which moves
  // the tip to the other side.
  return touch.location + dropingView_->getContentSize().at(tip) * dropingView_->getScale();
}

void DropView::addCopyPart(std::string_view picture, Vec2 position, int z) {
  if (dropingView_) dropingView_->addChild(make<Sprite>(picture), z)->setPosition(position);
}

void DropView::turnCopyAtEdges(const Touch& touch) {
  if (!dropingView_) return;
  const Vec2 scale = dropingView_->getScale();
  const float across = touch.location.x / windowSize().width;
  // In a window 1000 wide, an upright copy turns beyond 900 and a mirrored one turns back below
  // 100. In between it stays as it is, so it does not flicker at a border.
  if (scale.x > 0 ? across > 1 - kTurningMargin : across < kTurningMargin) {
    dropingView_->setScale({-scale.x, scale.y});
    dropingView_->setRotation(-dropingView_->getRotation());
  }
}

void DropView::unmirrorCopy() {
  if (dropingView_) dropingView_->setScale({std::abs(dropingView_->getScale().x), dropingView_->getScale().y});
}

}  // namespace sb
