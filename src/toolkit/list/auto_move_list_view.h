#pragma once

#include <string>
#include <vector>

#include "toolkit/drag/drop_view.h"
#include "toolkit/list/list_icon_view.h"

namespace sb {

enum class AUTOMOVELIST_DIRECTION { Column = 1 };

/// The way that the icons move, which decides at which end they wrap round.
enum class AUTOMOVETOUCH_DIRECTION { None = 0, Up = 3, Down = 4 };

/// A column of icons that runs like a conveyor belt and slides in from the side of the window. Icons are tapped,
/// scrolled and, where that is allowed, dragged out sideways. Its content holds "bg" and the icons' area "quyu", and
/// may hold "qingchu", which clears the marks, and "btn_ok", which sends "game_listview_btn_ok" to the level.
class AutoMoveListView : public DropView {
 public:
  /// Replaces the icons, the first one at the top. Nothing moves until `setAutoEnable`.
  void addIconView(const std::vector<Ref<ListIconView>>& icons,
                   AUTOMOVELIST_DIRECTION direction = AUTOMOVELIST_DIRECTION::Column);
  /// Slides the list in or out. Its node stays visible until it is out.
  void setListVisible(bool show);
  /// Whether the belt drifts by itself; switching that off also switches scrolling off.
  void setAutoEnable(bool enable);
  void setScrollEnable(bool enable) { scrollEnable_ = enable; }
  /// Whether icons can be dragged out.
  bool getIsDroped() const { return isDroped_; }
  void setIsDroped(bool enable) { isDroped_ = enable; }

  /// Takes each icon that has left one end of the belt round to the other.
  void sort(AUTOMOVETOUCH_DIRECTION direction);
  /// Brings an icon that is not used up into view, if none is.
  void sort_for_unuse();
  /// The length of the belt.
  float getCurrentSize() const;

  /// The icon of that item, or null.
  ListIconView* findIcon(int number) const;
  /// The icon that is being dragged, or null.
  ListIconView* getDraggedIcon() const;
  /// Null if the list has none.
  Node* getOkButton() const;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  /// The icon in `getClickNode()` is being pulled out: start its drag.
  virtual void onListDropBegan(const Touch& touch) { beginIconDrag(touch); }
  /// Called only while an icon is dragged.
  virtual void onListDropMoved(const Touch& touch) { onDropMove(touch); }
  /// The dragged icon was let go without a hit.
  virtual void onListDropEnded(const Touch& touch);

  /// Starts dragging the touched icon, as the picture or else as itself.
  void beginIconDrag(const Touch& touch, const std::string& picture = {});
  /// The dragged icon has hit: ends the drag and ignores the rest of the touch.
  void consumeIconDrop();
  /// The item is spent: its icon pops back into the list, and can no longer be dragged.
  void useUpIcon(ListIconView& icon);

  Node* getArea() const;

  void update(float seconds) override;

 private:
  float getExitOffset(float scale) const;
  ListIconView* findIconAt(Vec2 point);
  void clearMarks();
  void scrollTo(Vec2 location);
  void interpretMove(const Touch& touch);
  void pullOut(const Touch& touch);
  void tap(ListIconView& icon);

  AUTOMOVETOUCH_DIRECTION sortDir_ = AUTOMOVETOUCH_DIRECTION::None;
  Vec2 touchPoint_{0, 0};
  bool gestureDone_ = false;
  bool scrollEnable_ = true;
  bool autoEnable_ = true;
  bool listVisible_ = false;
  bool firstShow_ = true;
  bool isDroped_ = false;
};

}  // namespace sb
