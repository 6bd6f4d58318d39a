/*
 * Runs a looping column of icons and decides whether a touch is a tap, a scroll or a drag. The
 * area's children are the belt in order; wrapping changes their heights, not that order. A touch
 * starts with a click node, which means undecided: letting go then taps an icon, clearing it turns
 * to scrolling, and pulling sideways hands the icon to the drag. Scrolling stops the belt's
 * updates and the end of the touch starts them again.
 */
#include "toolkit/list/auto_move_list_view.h"

#include <algorithm>
#include <cmath>

#include "shell/ads/reward_video_manager.h"
#include "shell/effects/effect_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/level/ok_button.h"

namespace sb {
namespace {

constexpr float kShortestCell = 100;
/// An icon is hit within this circle, however small its picture.
constexpr float kIconDiameter = 100;
/// How far a finger must move to pull an icon out, and to scroll.
constexpr float kPullDistance = 30;
constexpr float kScrollDistance = 50;
/// An icon that sticks out of the area by no more than this counts as in view.
constexpr float kViewTolerance = 2;

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideRate = 6;
/// In widths of the background.
constexpr float kSlideDistance = 1.1f;
constexpr int kSlideTag = 1;
constexpr float kRecentreSeconds = 0.5f;

// The room an icon takes on the belt: one 80 high takes 100, one 128 high takes 128. Placing,
// wrapping and the belt's length must all use this measure, or gaps and overlaps appear.
float cellOf(const Node& icon) {
  return std::max(kShortestCell, icon.getContentSize().height);
}

std::vector<ListIconView*> iconsIn(const Node* area) {
  std::vector<ListIconView*> icons;
  if (!area) return icons;
  for (const Ref<Node>& child : area->getChildren()) {
    if (auto* icon = dynamic_cast<ListIconView*>(child.get())) icons.push_back(icon);
  }
  return icons;
}

void setMarkVisible(Node* icon, bool visible) {
  if (Node* mark = icon ? icon->getChildByName(ListIconView::kMarkName) : nullptr) mark->setVisible(visible);
}

/// Offers the video if the icon is locked, and answers whether it is.
bool offerIfLocked(ListIconView& icon) {
  auto* locks = RewardVideoManager::getInstance();
  if (!locks->getIconIsLock(&icon)) return false;
  locks->onClickIconLock(&icon);
  return true;
}

}  // namespace

Node* AutoMoveListView::getArea() const {
  return getPart("quyu");
}

Node* AutoMoveListView::getOkButton() const {
  return getPart("btn_ok");
}

// A used-up icon has given up its number, so it is no longer found by it.
ListIconView* AutoMoveListView::findIcon(int number) const {
  const std::vector<ListIconView*> icons = iconsIn(getArea());
  const auto icon = std::ranges::find(icons, number, &ListIconView::getIconNum);
  return icon == icons.end() ? nullptr : *icon;
}

ListIconView* AutoMoveListView::getDraggedIcon() const {
  return dynamic_cast<ListIconView*>(getDropNode());
}

// The belt

void AutoMoveListView::addIconView(const std::vector<Ref<ListIconView>>& icons, AUTOMOVELIST_DIRECTION /*direction*/) {
  unscheduleUpdate();
  // The last belt's direction would go on wrapping the new icons away from where they are put.
  sortDir_ = AUTOMOVETOUCH_DIRECTION::None;
  Node* area = getArea();
  if (!area) return;
  // The dragged icon may be among those removed next, so its drag ends first.
  if (isDragging()) consumeIconDrop();
  area->removeAllChildren();
  // Each icon is placed by its middle: in an area 600 high, cells of 100 and 128 put the first two
  // at 550 and 436.
  float top = area->getContentSize().height;
  for (const Ref<ListIconView>& icon : icons) {
    area->addChild(icon)->setPosition({area->getContentSize().width / 2, top - cellOf(*icon) / 2});
    top -= cellOf(*icon);
  }
}

void AutoMoveListView::setAutoEnable(bool enable) {
  autoEnable_ = enable;
  // Switching the drift on again does not bring scrolling back; that takes `setScrollEnable`.
  if (!enable) scrollEnable_ = false;
  // A still belt needs updates too, as they wrap the icons while `sort_for_unuse` moves them.
  scheduleUpdate();
}

void AutoMoveListView::update(float /*seconds*/) {
  if (!autoEnable_) return sort(sortDir_);
  const Node* area = getArea();
  if (!area) return;
  for (const Ref<Node>& icon : area->getChildren()) {
    // One unit per call, whatever time has passed. Sorting after each shift changes heights but
    // not the list being walked.
    icon->shift({0, 1});
    sort(AUTOMOVETOUCH_DIRECTION::Up);
  }
}

float AutoMoveListView::getCurrentSize() const {
  float length = 0;
  if (const Node* area = getArea()) {
    for (const Ref<Node>& icon : area->getChildren()) length += cellOf(*icon);
  }
  return length;
}

void AutoMoveListView::sort(AUTOMOVETOUCH_DIRECTION direction) {
  const Node* area = getArea();
  if (!area) return;
  const std::vector<Ref<Node>>& icons = area->getChildren();
  const float top = area->getContentSize().height;
  // The belt's lower end, which lies below the area when the icons need more room than it has.
  const float end = top - getCurrentSize();
  for (std::size_t i = 0; i < icons.size(); ++i) {
    Node& icon = *icons[i];
    const float half = cellOf(icon) / 2;
    // An icon wraps once its whole cell is past the end, and lands against its neighbour in the
    // ring; the first icon's upper neighbour is the last. With an area 300 high and four cells of
    // 100, an icon at 351 passes the limit of 350 and goes below the last one at 51, to -49.
    if (direction == AUTOMOVETOUCH_DIRECTION::Up && icon.getY() > top + half) {
      const Node& above = *icons[(i + icons.size() - 1) % icons.size()];
      icon.setY(above.getY() - cellOf(above) / 2 - half);
    } else if (direction == AUTOMOVETOUCH_DIRECTION::Down && icon.getY() < end + half) {
      const Node& below = *icons[(i + 1) % icons.size()];
      icon.setY(below.getY() + cellOf(below) / 2 + half);
    }
  }
}

void AutoMoveListView::sort_for_unuse() {
  std::vector<ListIconView*> usable = iconsIn(getArea());
  std::erase_if(usable, [](const ListIconView* icon) { return icon->getIconNum() == ListIconView::kUsedUp; });
  if (usable.empty()) return;
  const float height = getArea()->getContentSize().height;
  const auto inView = [height](const Node* icon) {
    // Judged by the scaled picture and not by the cell, so the spare room round a small icon may
    // stick out.
    const float half = icon->getContentSize().height / 2 * icon->getScale().y;
    return icon->getY() + half <= height + kViewTolerance && icon->getY() - half >= -kViewTolerance;
  };
  if (std::ranges::any_of(usable, inView)) return;

  // The first usable icon goes to the middle and the whole belt moves with it. In an area 600
  // high, an icon at -150 gives a way of 450, so icons wrap at the top.
  const float way = height / 2 - usable.front()->getY();
  sortDir_ = way > 0 ? AUTOMOVETOUCH_DIRECTION::Up : AUTOMOVETOUCH_DIRECTION::Down;
  for (const Ref<Node>& icon : getArea()->getChildren()) icon->run(moveBy(kRecentreSeconds, {0, way}));
}

void AutoMoveListView::useUpIcon(ListIconView& icon) {
  // The number changes first, so that the search for a usable icon already leaves this one out.
  icon.setIconNum(ListIconView::kUsedUp);
  sort_for_unuse();
  icon.setVisible(true);
  EffectManager::playBySmallToBig(&icon);
}

// Sliding

float AutoMoveListView::getExitOffset(float scale) const {
  const Node* background = getPart("bg");
  if (!background) return 0;
  const float distance = background->getContentSize().width * kSlideDistance * scale;
  // The list leaves by the side it stands on. A background 200 wide at scale 0.5 gives 110 to the
  // right or -110 to the left.
  return background->getX() > kDesignSize.width / 2 ? distance : -distance;
}

void AutoMoveListView::setListVisible(bool show) {
  sounds().playAddTool();
  // Set before the slide, so a closing list refuses new touches at once.
  listVisible_ = show;
  // This also drops the hiding at the end of a slide out, which would otherwise hide a list that
  // has just been reopened.
  stopAction(kSlideTag);
  const auto slideTo = [](float x) { return moveTo(kSlideSeconds, {x, 0}).eased(easeOut(kSlideRate)); };
  if (show) {
    setVisible(true);
    // The first time, the list jumps outside before it slides in; later it starts from wherever
    // the last slide left it.
    if (std::exchange(firstShow_, false)) shift({getExitOffset(getScale().x), 0});
    run(slideTo(0), kSlideTag);
  } else {
    run(sequence(slideTo(getExitOffset(getUINode() ? getUINode()->getScale().x : 1)), hide()), kSlideTag);
  }
}

// Touches

bool AutoMoveListView::onTouchBegan(const Touch& touch) {
  if (!listVisible_) return false;
  setClickNode(nullptr);
  touchPoint_ = touch.location;
  gestureDone_ = false;

  if (pressOkButton(getOkButton(), touch)) {
    setListVisible(false);
    tellParent("game_listview_btn_ok");
    return false;
  }
  if (getIsClickNode(getPart("qingchu"), touch.location)) {
    clearMarks();
    sounds().playEffect("duigou.mp3");
    // With no click node and the gesture done, the rest of this touch neither scrolls nor taps.
    gestureDone_ = true;
    return true;
  }
  if (!getIsClickNode(getArea(), touch.location)) return false;
  ListIconView* icon = findIconAt(touch.location);
  if (icon) sounds().playClickTool();
  // A touch between icons takes the area as click node: it can become a scroll but not a tap.
  setClickNode(icon ? icon : getArea());
  return true;
}

ListIconView* AutoMoveListView::findIconAt(Vec2 point) {
  for (ListIconView* icon : iconsIn(getArea())) {
    if (getIsClickNode(icon, point) || getIsClickNodeCircle(icon, point, kIconDiameter)) return icon;
  }
  return nullptr;
}

void AutoMoveListView::onTouchMoved(const Touch& touch) {
  if (gestureDone_) return;
  if (getClickNode()) {
    interpretMove(touch);
  } else if (!getDropNode() && scrollEnable_) {
    scrollTo(touch.location);
  }
  // Asked last, because the move may just have started the drag, and the icon should follow it at
  // once.
  if (isDragging()) onListDropMoved(touch);
}

void AutoMoveListView::interpretMove(const Touch& touch) {
  const float across = std::abs(touch.location.x - touchPoint_.x);
  const float along = std::abs(touch.location.y - touchPoint_.y);
  // Pulling is tested first: where dragging is allowed, 32 across and 60 along pulls, while 10
  // across and 60 along scrolls.
  if (isDroped_ && across >= kPullDistance) {
    pullOut(touch);
  } else if (std::max(across, along) >= kScrollDistance) {
    unscheduleUpdate();
    // Scrolling counts from here, so the belt does not jump by the distance already moved.
    touchPoint_ = touch.location;
    // Even if scrolling is off, the touch can no longer end as a tap.
    setClickNode(nullptr);
  }
}

void AutoMoveListView::scrollTo(Vec2 location) {
  const float way = location.y - std::exchange(touchPoint_, location).y;
  for (const Ref<Node>& icon : getArea()->getChildren()) icon->shift({0, way});
  sort(way > 0 ? AUTOMOVETOUCH_DIRECTION::Up : AUTOMOVETOUCH_DIRECTION::Down);
}

void AutoMoveListView::pullOut(const Touch& touch) {
  auto* icon = dynamic_cast<ListIconView*>(getClickNode());
  if (!icon) return;
  if (offerIfLocked(*icon)) {
    // Without this, the next move or the end of the touch would offer the video again.
    setClickNode(nullptr);
  } else if (icon->getIconNum() != ListIconView::kUsedUp) {
    onListDropBegan(touch);
  }
}

void AutoMoveListView::onTouchEnded(const Touch& touch) {
  if (isDragging()) return onListDropEnded(touch);
  // The touch was a scroll or is already dealt with; a scroll had stopped the updates.
  if (!getClickNode()) return scheduleUpdate();
  auto* icon = dynamic_cast<ListIconView*>(getClickNode());
  // The list may have been closed while the finger rested on it.
  if (icon && listVisible_ && !offerIfLocked(*icon)) tap(*icon);
}

void AutoMoveListView::tap(ListIconView& icon) {
  // One mark at a time: the old one goes before this icon gets its own.
  clearMarks();
  sounds().playEffect("click_list.mp3");
  icon.onClick();
  icon.onClickEffect(true);
  setClickNode(nullptr);
}

void AutoMoveListView::clearMarks() {
  for (ListIconView* icon : iconsIn(getArea())) icon->onClickEffect(false);
}

// Dragging out

void AutoMoveListView::beginIconDrag(const Touch& touch, const std::string& picture) {
  constexpr float kDragScale = 1.2f;
  Node* icon = getClickNode();
  setClickNode(nullptr);
  // Hidden and not removed, so that a drop without a hit can show it again.
  setMarkVisible(icon, false);
  beginDrag(icon, touch, {.picture = picture, .scale = kDragScale});
}

void AutoMoveListView::onListDropEnded(const Touch& /*touch*/) {
  setMarkVisible(getDropNode(), true);
  if (Sprite* copy = getDropingView()) copy->setVisible(false);
  onDropEnd();
}

void AutoMoveListView::consumeIconDrop() {
  // The finger is still down; without this its next moves would scroll the belt.
  gestureDone_ = true;
  consumeDrop();
}

}  // namespace sb
