/*
 * Sends touches through the director, as a finger would, and checks how menus and scroll views
 * respond. drag advances the clock by a frame after each move, so the number of steps also sets
 * the finger's speed. Later steps in each test build on the state that earlier ones left.
 */
#include "engine/stage.h"
#include "engine/widget/menu.h"
#include "engine/widget/scroll_view.h"

namespace sb {
namespace {

class TouchWidgets : public StageTest {
 protected:
  void drag(Vec2 from, Vec2 to, int steps = 1) {
    director.touch(TouchPhase::Began, 0, from);
    for (int i = 1; i <= steps; ++i) {
      director.touch(TouchPhase::Moved, 0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      frames(1);
    }
    director.touch(TouchPhase::Ended, 0, to);
  }
};

TEST_F(TouchWidgets, AMenuItemAnswersATapButNotAFingerThatLeftItOrAHiddenMenu) {
  int taps = 0;
  Menu* menu = scene->addChild(make<Menu>());
  menu->addChild(make<MenuItem>("button.png", [&](Node*) { ++taps; }))->setContentSize({80, 80});
  drag({30, 30}, {35, 30});
  EXPECT_EQ(taps, 1);
  // At x 90 the finger is outside the item, which is 80 wide. Leaving it cancels the tap, and
  // arriving from outside does not start one.
  drag({30, 30}, {90, 30});
  drag({90, 30}, {30, 30});
  menu->setVisible(false);
  drag({30, 30}, {30, 30});
  EXPECT_EQ(taps, 1);
}

TEST_F(TouchWidgets, AScrollViewFollowsTheFingerCoastsAndStopsAtItsEnds) {
  ScrollView* view = scene->addChild(make<ScrollView>(Size{100, 500}));
  view->setPageHeight(1500);
  view->setOffset(view->getMinOffset());
  drag({50, 100}, {50, 200}, 10);
  // The lowest offset is 500 - 1500 = -1000, and the finger moved up by 100.
  EXPECT_NEAR(view->getOffset(), -900, 0.01);
  frames(200);
  EXPECT_GT(view->getOffset(), -850);
  EXPECT_LT(view->getOffset(), -500);
  // 480 down in a single step; what this leaves of the way to -1000 is covered by coasting.
  drag({50, 490}, {50, 10});
  frames(200);
  EXPECT_EQ(view->getOffset(), -1000);
  view->setPageHeight(300);
  drag({50, 100}, {50, 400});
  // A page shorter than the view has one resting place, 500 - 300 = 200, however far the finger
  // goes.
  EXPECT_EQ(view->getOffset(), 200);
}

}  // namespace
}  // namespace sb
