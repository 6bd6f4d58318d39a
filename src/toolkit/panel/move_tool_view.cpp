/*
 * Lays the pages of a tool panel side by side on one strip and slides it so that the current page
 * fills the width. Arrows, swipes and the opening of the panel all end in `initPage`, which moves
 * the strip, redraws the dots, reports a changed page and sets the arrows. Touches go through
 * `ToolView` first, and the click node it leaves decides whether the strip slides, the tools are
 * lowered or nothing more happens.
 */
#include "toolkit/panel/move_tool_view.h"

#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

constexpr float kPageWidth = kDesignSize.width;
constexpr float kSettleSeconds = 0.2f;
constexpr float kGlideSecondsPerPage = 0.4f;
/// A swipe turns the page when it is longer than the window's width divided by this.
constexpr float kSwipesPerWindow = 7;
/// In widths of a dot.
constexpr float kDotSpacing = 1.5f;

constexpr float kLoweredY = -300;
constexpr float kLowerSeconds = 1;
constexpr float kButtonTurnSeconds = 0.2f;

// Page 1 lies at x 0 and page 3 two page widths to the left of it.
Vec2 stripPositionFor(int page) {
  return {static_cast<float>(1 - page) * kPageWidth, 0};
}

}  // namespace

void MoveToolView::loadPanel(const std::string& file, int pages) {
  loadUI(file, ALIGNTYPE::Bottom, SCALETYPE::FitWidth);
  setMaxPage(pages);
  pageEnable_ = pages > 0;
  initPage(false, true);
}

void MoveToolView::initPage(bool quick, bool animated) {
  // With 0 pages this leaves everything as loaded: no dots are drawn and the arrows keep their
  // state.
  if (!pageEnable_ || !getPart("tool")) return;
  moveStrip(quick, animated);
  drawPageDots();
  // `lastPage_` is already the new page when `decodePage` runs, and settling on the same page
  // again does not call it.
  if (std::exchange(lastPage_, currentPage_) != currentPage_) decodePage();
  // A hidden arrow cannot be hit, which is what keeps the page in range.
  if (Node* left = getPart("left")) left->setVisible(currentPage_ > 1);
  if (Node* right = getPart("right")) right->setVisible(currentPage_ < maxPage_);
}

void MoveToolView::moveStrip(bool quick, bool animated) {
  Node* strip = getPart("tool");
  const Vec2 target = stripPositionFor(currentPage_);
  strip->stopAllActions();
  // Tools lowered by the collapse button come straight back up with every settling of the strip.
  strip->setY(0);
  if (!animated) {
    strip->setPosition(target);
  } else if (quick) {
    strip->run(moveTo(kSettleSeconds, target));
  } else {
    // With 3 pages the glide starts at page 3 and takes 1.2 seconds to reach the current page.
    strip->setPosition(stripPositionFor(maxPage_));
    strip->run(moveTo(static_cast<float>(maxPage_) * kGlideSecondsPerPage, target));
  }
}

void MoveToolView::drawPageDots() {
  if (!pageNode_) {
    pageNode_ = getUINode()->addChild(make<Node>());
    pageNode_->setName("_pageNode");
  }
  pageNode_->removeAllChildren();
  for (int page = 1; page <= maxPage_; ++page) {
    Sprite* dot = pageNode_->addChild(make<Sprite>(page == currentPage_ ? "common/page_c.png" : "common/page_n.png"));
    dot->setName("__sp");
    const Size size = dot->getContentSize();
    // Centres the row: 3 pages give -1, 0 and 1, 4 pages give -1.5 to 1.5 in steps of 1. The cast
    // before the division keeps the halves.
    const float stepsFromMiddle = static_cast<float>(2 * page - maxPage_ - 1) / 2;
    dot->setPosition({kPageWidth / 2 + stepsFromMiddle * kDotSpacing * size.width, size.height / 2});
  }
}

void MoveToolView::turnPage(int by) {
  currentPage_ += by;
  initPage(true, true);
}

bool MoveToolView::onTouchBegan(const Touch& touch) {
  // Tools win over arrows, and an arrow press leaves the click node null, so its release turns no
  // further page.
  if (ToolView::onTouchBegan(touch)) return true;
  for (const auto& [arrow, by] : {std::pair{"left", -1}, std::pair{"right", 1}}) {
    if (!getIsClickNode(getPart(arrow), touch.location)) continue;
    sounds().playEffect("jiantou.mp3");
    turnPage(by);
    return false;
  }
  for (const char* name : {"up", "bg"}) {
    if (!getIsClickNode(getPart(name), touch.location)) continue;
    setClickNode(getPart(name));
    return true;
  }
  return false;
}

void MoveToolView::onTouchMoved(const Touch& touch) {
  // Read before the base class runs, as that clears the click node when a tool is lifted into a
  // drag. The strip then settles back instead of following the finger.
  const bool slides = pageEnable_ && getClickNode() && !isClickNodeNamed("up");
  ToolView::onTouchMoved(touch);
  if (!slides) return;
  if (!getClickNode()) return initPage(true, true);
  if (Node* strip = getPart("tool")) {
    // The finger moves in window points, the strip in the content's own units: at scale 2, 60
    // points move it by 30.
    strip->setX(stripPositionFor(currentPage_).x + (touch.location.x - touch.start.x) / getUINode()->getScale().x);
  }
}

void MoveToolView::onTouchEnded(const Touch& touch) {
  ToolView::onTouchEnded(touch);
  if (!getClickNode()) return;
  if (isClickNodeNamed("up")) return setToolEnable(!toolEnable_, false);

  const float swipe = touch.location.x - touch.start.x;
  const float enough = windowSize().width / kSwipesPerWindow;
  const bool back = swipe > enough && currentPage_ > 1;
  const bool forward = -swipe > enough && currentPage_ < maxPage_;
  // Turning by 0 still matters: it brings a strip that was dragged too little, or past the first
  // or last page, back to its place.
  turnPage(back ? -1 : forward ? 1 : 0);
}

void MoveToolView::setToolEnable(bool enable, bool force) {
  if (enable == toolEnable_ && !force) return;
  toolEnable_ = enable;
  if (Node* strip = getPart("tool")) {
    strip->stopAllActions();
    // To the page's own x, as this may have cut a slide short.
    strip->run(moveTo(kLowerSeconds, {stripPositionFor(currentPage_).x, enable ? 0 : kLoweredY}));
  }
  if (Node* button = getPart("up")) {
    // The angles are absolute, so a turn cut short here still ends at the right one.
    button->stopAllActions();
    button->run(rotateTo(kButtonTurnSeconds, enable ? 180 : 0));
  }
}

}  // namespace sb
