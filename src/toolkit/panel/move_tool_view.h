#pragma once

#include <string>

#include "toolkit/panel/tool_view.h"

namespace sb {

/// A tool panel whose groups are pages, "tool1", "tool2" and so on, side by side and one design width each. They are
/// turned by swiping on a tool or on "bg", or with the optional arrows "left" and "right"; the optional button "up"
/// lowers the tools out of the way.
class MoveToolView : public ToolView {
 public:
  /// Brings the strip to the current page and redraws the page dots. An animation that is not `quick` glides past
  /// every page, from the last one.
  virtual void initPage(bool quick, bool animated);

  int getMaxPage() const { return maxPage_; }
  void setMaxPage(int pages) { maxPage_ = pages; }
  /// From 1. A change shows with the next `initPage`.
  int getCurrentPage() const { return currentPage_; }
  void setCurrentPage(int page) { currentPage_ = page; }
  int getLastPage() const { return lastPage_; }
  void setLastPage(int page) { lastPage_ = page; }

  /// Raises or lowers the tools.
  void setToolEnable(bool enable, bool force);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  /// For `onRun`: loads the content along the bottom of the window and starts the opening glide. With 0 pages the
  /// panel has one group, which never moves.
  void loadPanel(const std::string& file, int pages);
  /// Another page has become the current one.
  virtual void decodePage() {}

 private:
  void turnPage(int by);
  void moveStrip(bool quick, bool animated);
  void drawPageDots();

  Weak<Node> pageNode_;
  bool pageEnable_ = true;
  bool toolEnable_ = true;
  int maxPage_ = 0;
  int currentPage_ = 1;
  int lastPage_ = 1;
};

}  // namespace sb
