/*
 * Slides a page node up and down inside a clipping panel. The touch handlers move the page and add
 * up the drag; update() turns the sums into a speed and coasts with it once the finger is gone.
 * Touch, coasting and resizing all move the page through setOffset(), which holds it to its ends.
 */
#include "engine/widget/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

constexpr float kSpeedKeptPerFrame = 0.95f;
constexpr float kRestingSpeed = 0.5f;

}  // namespace

ScrollView::ScrollView(Size viewSize) : page_(make<Node>()) {
  setContentSize(viewSize);
  page_->setContentSize(viewSize);
  addChild(page_);
  const auto ended = [this](const Touch& touch) { onTouchEnded(touch); };
  setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                    .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                    .ended = ended,
                    .cancelled = ended,
                    .swallows = false});
}

void ScrollView::setPageHeight(float height) {
  page_->setContentSize({getContentSize().width, height});
  // Set again because the new height moves the lowest offset allowed.
  setOffset(getOffset());
}

float ScrollView::getMinOffset() const {
  return getContentSize().height - page_->getContentSize().height;
}

// With a view of 100, a page of 300 may go from -200 to 0. A page of 60 has a minimum of 40, which
// overrides the upper limit of 0.
void ScrollView::setOffset(float offset) {
  // A page shorter than the view hangs from its top.
  page_->setY(std::max(getMinOffset(), std::min(offset, 0.0f)));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (finger_ || !isShown() || !boxContains(touch.location)) return false;
  finger_ = touch.id;
  draggedThisFrame_ = pointsPerFrame_ = 0;
  scheduleUpdate();
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (finger_ != touch.id) return;
  const float dragged = toLocal(touch.location).y - toLocal(touch.previous).y;
  draggedThisFrame_ += dragged;
  setOffset(getOffset() + dragged);
}

void ScrollView::onTouchEnded(const Touch& touch) {
  if (finger_ == touch.id) finger_.reset();
}

void ScrollView::update(float) {
  // A steady drag of 8 points a frame gives speeds of 4, 6, 7 and so on towards 8; a finger that
  // rests halves the speed at each frame.
  if (finger_) {
    // Averaged, because touch events and frames do not keep in step.
    pointsPerFrame_ = (pointsPerFrame_ + std::exchange(draggedThisFrame_, 0.0f)) / 2;
    return;
  }
  // From 10 points a frame, the page makes 59 more moves before the speed falls below the limit.
  if (std::abs(pointsPerFrame_) < kRestingSpeed) return unscheduleUpdate();
  setOffset(getOffset() + pointsPerFrame_);
  pointsPerFrame_ *= kSpeedKeptPerFrame;
}

}  // namespace sb
