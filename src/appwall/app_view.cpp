/*
 * Builds the app wall, fills it slot by slot and handles its touches. `onRun` loads the page, then
 * `getHttp` polls until the new and the popular apps are both there. `addXin` fills the strip,
 * after which `addGengDuoCeng` and `addGengDuoIcon` take the grid row by row. Each step passes its
 * successor to `addIcon`, which waits for the icon before going on, so the filling is one chain
 * and a single spinner can move along with it.
 */
#include "appwall/app_view.h"

#include <algorithm>
#include <cmath>

#include "appwall/app_manager.h"
#include "appwall/slots.h"
#include "shell/layers/main_layer.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr int kTouchPriority = -9;
/// Before the exit dialog, and before a wall that is already there.
constexpr int kTouchPriorityOverPanel = -11;
constexpr float kTapSlop = 20;

constexpr int kColumns = 4;
constexpr float kRowHeight = 280;
constexpr float kBottomMargin = 20;

/// The slots of the strip that carry the badge; a run uses one row.
constexpr int kNewTable[AppManager::kBadgeRows][4] = {
    {1, 4, 6, 11}, {2, 5, 8, 12}, {3, 6, 8, 11}, {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10},
};
constexpr Vec2 kBadgePlace{0.95f, 0.95f};

constexpr float kFirstWaitSeconds = 0.5f;
constexpr float kIconStepSeconds = 0.01f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kGridWaitSeconds = 0.33f;
constexpr float kRowWaitSeconds = 0.08f;
constexpr float kCloseWaitSeconds = 0.3f;

AppManager& apps() {
  return *AppManager::getInstance();
}

// Each loaded row has its own child of this name that holds its slots; it is not the page's grid,
// which has the same name.
Node* slotsOf(const Node& row) {
  return row.getChildByName("gengduo");
}

void appear(Node& node) {
  node.setOpacity(0);
  node.run(fadeIn(kFadeSeconds));
}

void bounce(Node& button) {
  constexpr float kSeconds = 0.1f;
  constexpr Vec2 kSquashed{1.1f, 0.7f};
  constexpr Vec2 kStretched{0.9f, 1.1f};
  // The factors apply to the button's own scale: one at 0.5 goes to 0.55 by 0.35, then to 0.45 by
  // 0.55, and ends at 0.5 again.
  const Vec2 scale = button.getScale();
  button.run(
      sequence(scaleTo(kSeconds, scale * kSquashed), scaleTo(kSeconds, scale * kStretched), scaleTo(kSeconds, scale)));
}

}  // namespace

void AppView::open() {
  runningScene()->addChild(create<AppView>());
}

AppView::AppView() : SlidingPanel(kAppWallName, Depth::Wall, kTouchPriority) {}

void AppView::onRun() {
  setUIBgNode(addChild(
      ReaderManager::getNodeFromStudio("apps/apps_bj_shu.csb", ALIGNTYPE::Center, SCALETYPE::Cover, kPanelDesignSize)));
  buildPage();

  spinner_ = addSpinner(*getUINode());
  spinner_->setOpacity(kFaintSpinnerOpacity);
  const auto startWaiting = [this] {
    showSpinnerOn(*spinner_, *strip()->getChildren().front());
    getHttp();
  };
  // Until some wall has closed, the filling starts half a second late and without a spinner; after
  // that it starts at once.
  if (!apps().getisFirst()) return startWaiting();
  spinner_->setVisible(false);
  run(after(kFirstWaitSeconds, startWaiting));
}

void AppView::buildPage() {
  const auto loadAtTop = [](const std::string& file, ALIGNTYPE align) {
    return ReaderManager::getNodeFromStudio(file, align, SCALETYPE::Contain, kPanelDesignSize);
  };
  const Size window = windowSize();
  const float inset = std::trunc(unsafeTopStrip());

  scrollView_ = addChild(make<ScrollView>(Size{window.width, window.height - inset}));
  scrollView_->setName("scroll_view");
  // It gets its touches from the wall alone.
  scrollView_->removeTouchListener();
  // The page is as high as the window, and so taller than the view by the inset. With a window of
  // 1136 and an inset of 44 the view is 1092 high, and the lowest offset shows the page's top.
  scrollView_->setPageHeight(window.height);
  scrollView_->setOffset(scrollView_->getMinOffset());
  setUINode(scrollView_->getPage()->addChild(loadAtTop("apps/apps_shu.csb", ALIGNTYPE::Top)));
  setTitle("apps_more");
  hideChildren(strip());

  Node* corner = addChild(loadAtTop("apps/apps_shu_close.csb", ALIGNTYPE::TopLeft));
  corner->shift({0, -inset});
  closeButton_ = corner->getChildByName("close");
}

void AppView::getHttp() {
  // The grid is laid out as soon as the popular apps are there, even if the new ones are still
  // awaited. The flag keeps later polls from doing it again.
  if (needLayout_ && apps().huobaoApps.isReceived()) layOutGrid();
  if (apps().xinApps.isReceived() && apps().huobaoApps.isReceived()) return addXin(0);
  run(after(kListPollSeconds, [this] { getHttp(); }));
}

void AppView::layOutGrid() {
  needLayout_ = false;
  // Rounds up, so that 9 apps take (9 + 3) / 4 = 3 rows.
  cengCount_ = (apps().huobaoApps.size() + kColumns - 1) / kColumns;
  Node* end = getUINode()->getChildByName("end");
  end->setY(grid()->getY() - kRowHeight * strip()->getScale().x * static_cast<float>(cengCount_));
  canScroll_ = end->getY() < 0;

  // Measured in the wall's space, where the page that shows its top hangs lower by the strip above the safe area:
  // scrolled to its end, the page leaves that strip free below the margin too.
  const float overhang = kBottomMargin - toLocal(end->getWorldPosition()).y;
  // With no inset, an end at -300 gives an overhang of 320: the page grows by 320 and its contents
  // rise as much, which leaves the end 20 above the page's bottom.
  scrollView_->setPageHeight(windowSize().height + overhang);
  getUINode()->shift({0, overhang});
  scrollView_->setOffset(scrollView_->getMinOffset());
}

void AppView::addXin(int index) {
  const std::vector<Ref<Node>>& slots = strip()->getChildren();
  // Ends at whichever runs out first, the slots or the apps; slots left over stay hidden.
  if (index >= std::ssize(slots) || index >= apps().xinApps.size()) {
    return run(after(apps().getisFirst() ? 0 : kGridWaitSeconds, [this] { addGengDuoCeng(0); }));
  }
  addIcon({.slot = slots[index],
           .feed = &apps().xinApps,
           .index = index,
           .isNew = std::ranges::count(kNewTable[apps().badgeRow()], index) > 0,
           .next = [this, index] { addXin(index + 1); }},
          true);
}

void AppView::addGengDuoCeng(int row) {
  // `getHttp` has laid out the grid before it starts the strip, so the count of rows is final
  // here. With no popular apps it is 0 and no row is loaded.
  if (row == cengCount_) return;
  Node* shelf =
      grid()->addChild(ReaderManager::getNodeFromStudio("apps/apps_1ceng_shu.csb", ALIGNTYPE::Origin, SCALETYPE::None));
  // `addGengDuoIcon` finds the row again by this tag.
  shelf->setTag(row);
  shelf->setY(-kRowHeight * slotsOf(*shelf)->getScale().y * static_cast<float>(row));
  hideChildren(slotsOf(*shelf));
  addGengDuoIcon(row, 0);
}

void AppView::addGengDuoIcon(int row, int column) {
  const int index = row * kColumns + column;
  // With 9 apps, row 2 gets one icon: column 1 gives index 9, which ends the row, and the next
  // call of `addGengDuoCeng` ends the chain.
  if (column == kColumns || index >= apps().huobaoApps.size()) {
    return run(after(kRowWaitSeconds, [this, row] { addGengDuoCeng(row + 1); }));
  }
  addIcon({.slot = slotsOf(*grid()->getChildByTag(row))->getChildren()[column],
           .feed = &apps().huobaoApps,
           .index = index,
           .isNew = std::ranges::count(apps().Bottom_New(), index) > 0,
           .next = [this, row, column] { addGengDuoIcon(row, column + 1); }},
          true);
}

void AppView::addIcon(const Cell& cell, bool firstTry) {
  Node& slot = *cell.slot;
  const APP_TYPE& app = (*cell.feed)[cell.index];
  if (!app.icon) {
    showSpinnerOn(*spinner_, slot);
    // Repeating this at every retry sends nothing twice, since the feed asks once per app name.
    // The wait does end when fetching fails, because the feed then supplies a neutral picture.
    cell.feed->addPngHttp(cell.index);
    return run(after(kIconStepSeconds, [this, cell] { addIcon(cell, false); }));
  }

  spinner_->setVisible(false);
  slot.setVisible(true);
  Node* caption = slot.getChildByName("name");
  nameSlot(slot, caption, app, kWholeCaption);
  Node* icon = addIconBehind(*slot.getChildByName("kuang"), app);
  // An icon fades in if it had to be waited for, or if no wall has closed yet; otherwise it is
  // simply there.
  if (apps().getisFirst() || !firstTry) {
    appear(*icon);
    appear(*caption);
  }
  if (cell.isNew) slot.addChild(make<Sprite>("apps/more_new.png"))->setPosition(slot.getContentSize().at(kBadgePlace));

  // Goes on within the same call, so a strip whose icons are all ready fills at once. Before any
  // wall has closed, each icon is followed by a short pause instead.
  if (!apps().getisFirst()) return cell.next();
  run(after(kIconStepSeconds, cell.next));
}

void AppView::onEnter() {
  // A wall opened from the exit dialog must come before that dialog's priority of -10, which its
  // usual -9 would not.
  const bool overPanel =
      runningScene()->getChildByName(kExitDialogName) || runningScene()->getChildByName(kAppWallName) != this;
  if (overPanel) setTouchPriority(kTouchPriorityOverPanel);
  SlidingPanel::onEnter();
}

void AppView::onExit() {
  // Cleared on leaving and not on entering, because the filling steps read it for as long as the
  // wall is being filled.
  apps().setisFirst(false);
  SlidingPanel::onExit();
}

Node* AppView::grab(const Touch& touch) {
  if (getIsClickNode(closeButton_, touch.location)) return closeButton_;
  // The scroll view has no listener of its own, so the wall must pass on the start, the moves and
  // the end of a touch.
  scrollView_->onTouchBegan(touch);
  return this;
}

void AppView::onTouchMoved(const Touch& touch) {
  if (getClickNode() == this && canScroll_) scrollView_->onTouchMoved(touch);
}

void AppView::onTouchEnded(const Touch& touch) {
  if (getClickNode() == closeButton_) {
    bounce(*closeButton_);
    return closeView();
  }
  scrollView_->onTouchEnded(touch);
  const Vec2 way = touch.location - touch.start;
  // Both axes must stay within the slop: a drag of 25 points upwards opens nothing, however
  // straight it is.
  if (std::abs(way.x) <= kTapSlop && std::abs(way.y) <= kTapSlop) openAppAt(touch.location);
}

void AppView::openAppAt(Vec2 point) const {
  // The strip is tried before the grid, and each is paired with the feed that filled it. A tap
  // that hits no slot does nothing.
  if (const Node* slot = childAt(strip(), point)) return openAppOf(*slot, {&apps().xinApps});
  for (const Ref<Node>& row : grid()->getChildren()) {
    if (const Node* slot = childAt(slotsOf(*row), point)) return openAppOf(*slot, {&apps().huobaoApps});
  }
}

void AppView::closeView() {
  close(Side::Left, kCloseWaitSeconds);
}

}  // namespace sb
