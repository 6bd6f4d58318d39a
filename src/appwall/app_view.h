#pragma once

#include "appwall/app_feed.h"
#include "appwall/sliding_panel.h"
#include "engine/widget/scroll_view.h"

namespace sb {

/// The full-page app wall: a strip of new apps above a grid of popular ones, on one page that scrolls. It fills slot
/// by slot as the icons arrive, and can be used meanwhile.
class AppView : public SlidingPanel {
 public:
  /// Adds a new wall to the running scene.
  static void open();

  AppView();

  void closeView();

  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  void onRun() override;
  void onEnter() override;
  void onExit() override;
  Node* grab(const Touch& touch) override;

 private:
  /// One app's place on the wall, and what is filled after it.
  struct Cell {
    Weak<Node> slot;
    AppFeed* feed;
    int index;
    bool isNew;
    std::function<void()> next;
  };

  void buildPage();
  void getHttp();
  void layOutGrid();
  void addXin(int index);
  void addGengDuoCeng(int row);
  void addGengDuoIcon(int row, int column);
  void addIcon(const Cell& cell, bool firstTry);
  void openAppAt(Vec2 point) const;

  Node* strip() const { return getUINode()->getChildByName("gundong")->getChildByName("xin"); }
  Node* grid() const { return getUINode()->getChildByName("gundong")->getChildByName("gengduo"); }

  Weak<ScrollView> scrollView_;
  Weak<Node> closeButton_;
  Weak<Node> spinner_;
  bool needLayout_ = true;
  bool canScroll_ = false;
  int cengCount_ = 0;
};

}  // namespace sb
