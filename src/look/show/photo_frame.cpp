/*
 * Lays a camera frame over the show and moves the parent's nodes, not its own, to zoom. A touch
 * first picks one of three controls; dragging the slider sets the zoom from the knob's place, and
 * the shutter or cancel acts when the finger lifts. The resting position of the couple's node is
 * saved at the first touch, and both ways out use it to put the stage back after a short delay.
 */
#include "look/show/photo_frame.h"

#include <algorithm>
#include <cmath>

#include "look/show/show_view.h"
#include "shell/layers/button_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

constexpr std::string_view kShutter = "zhaoxiang";
constexpr std::string_view kSlider = "image";
constexpr std::string_view kCancel = "cancel";

// The knob goes down from 0.
constexpr float kKnobAtFullZoom = -200;
constexpr float kSecondsBetweenWhirs = 0.3f;
constexpr float kSecondsBeforeReset = 0.1f;
// A share of the window's height that goes into how far the couple sink, to keep their faces in view.
constexpr float kSinkShare = 0.35f;

/// What the full zoom adds to a scale: more, the further the window's shape is from the design's.
float fullZoomGrowth() {
  // With a window ratio of 2 and a design ratio of 1.5, the growth is 1 + 0.5 / 2 = 1.25.
  return 1 + std::abs(windowSize().height / windowSize().width - kDesignSize.height / kDesignSize.width) / 2;
}

}  // namespace

void ZhaoXiangView::onRun() {
  const Node* overlay = loadBackground("l_csb/zhaoxiang_bj.csb", ALIGNTYPE::Bottom, SCALETYPE::Stretch);
  // The viewfinder keeps its proportions, at the larger of the two stretches.
  if (Node* viewfinder = overlay->getChildByName("kuang")) {
    const Vec2 stretch = overlay->getScale();
    const Vec2 own = viewfinder->getScale();
    // Only the axis with the smaller stretch is corrected. For a stretch of 1.5 by 1.2, y becomes
    // 1.25, and 1.2 times 1.25 is again 1.5.
    viewfinder->setScale(stretch.x > stretch.y ? Vec2{own.x, stretch.x / stretch.y}
                                               : Vec2{stretch.y / stretch.x, own.y});
  }

  const Node* controls = loadUI("l_csb/zhaoxiang.csb", ALIGNTYPE::Bottom, SCALETYPE::FitWidth);
  // Dividing by the parent's scale cancels it, so the shutter appears at the small screen scale
  // however the controls were fitted.
  controls->getChildByName(kShutter)->setScale(ScreenManager::getScreenSmallScale() / controls->getScale().x);
  setTouchListener(oneFinger_.guard(*getTouchListener()));
}

MUVGAMEZhanShiView& ZhaoXiangView::stage() const {
  return *parentView<MUVGAMEZhanShiView>();
}

bool ZhaoXiangView::onTouchBegan(const Touch& touch) {
  // Saved once only, because a later touch may begin while the stage is zoomed. zoom and resetZoom
  // rely on it being set.
  if (!savedUiPos_) savedUiPos_ = stage().getUINode()->getPosition();
  setClickNode(namedNodeAt(getUINode(), {kShutter, kSlider, kCancel}, touch.location));
  // The other handlers use the click node without a check, so a touch that hits no control is
  // refused.
  return getClickNode() != nullptr;
}

void ZhaoXiangView::onTouchMoved(const Touch& touch) {
  if (getClickNode()->getName() != kSlider) return;
  Node* knob = find(getUINode(), "jiaoju");
  // Both points are made local first, so the pull is in the same units as the knob's position.
  const float pull = getUINode()->toLocal(touch.location).y - getUINode()->toLocal(touch.previous).y;
  knob->setY(std::clamp(knob->getY() + pull, kKnobAtFullZoom, 0.0f));
  sounds().playTimeEffect("jiaoju.mp3", kSecondsBetweenWhirs);
  // Both values are negative, so the share is positive: a knob at -50 gives 0.25, and at -200
  // gives 1.
  zoom(knob->getY() / kKnobAtFullZoom);
}

void ZhaoXiangView::onTouchEnded(const Touch& /*touch*/) {
  if (getClickNode()->getName() == kShutter) takePhoto();
  if (getClickNode()->getName() == kCancel) close();
}

void ZhaoXiangView::zoom(float amount) {
  const float growth = amount * fullZoomGrowth();
  const float sink = growth * kDesignSize.height / 2 + amount * windowSize().height * kSinkShare;
  // Scales are set from the base values, not added to the current ones, so dragging back and forth
  // does not build up.
  stage().getUIBgNode()->setScale(ScreenManager::getScreenBigScale() + growth);
  stage().getUINode()->setScale(ScreenManager::getScreenSmallScale() + growth);
  stage().getUINode()->setY((savedUiPos_->y - sink) / 2);
  stage().near_body(amount);
}

void ZhaoXiangView::resetZoom() {
  stage().getUIBgNode()->setScale(ScreenManager::getScreenBigScale());
  stage().getUINode()->setScale(ScreenManager::getScreenSmallScale());
  stage().getUINode()->setPosition(*savedUiPos_);
}

void ZhaoXiangView::takePhoto() {
  tellParent("game_onSave_start");
  // Hidden for the length of the call, so that a capture made within it does not show the frame.
  setVisible(false);
  ButtonLayer::getInstance()->onSave(nullptr);
  setVisible(true);
  tellParent("game_onSave_end");
  run(after(kSecondsBeforeReset, [this] { resetZoom(); }));
}

void ZhaoXiangView::close() {
  sounds().playClickTool();
  // The stage is reset before the parent hears that the frame has closed. Removal comes last,
  // since it may destroy this view while the lambda still needs it.
  run(after(kSecondsBeforeReset, [this] {
    resetZoom();
    tellParent(MUVGAMEZhanShiView::kFrameClosed);
    removeFromParent();
  }));
}

}  // namespace sb
