#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/list/auto_move_list_view.h"

namespace sb {

/// One kind of item that a level's list offers.
struct ListKind {
  /// The level's own number for it, from 2; the icons carry it as their style.
  int id = 0;
  /// The icons' key in the table of locks.
  std::string_view key = {};
  /// Item n, from 1, shows this followed by n and ".png".
  std::string_view prefix = {};
  int count = 8;
  SelectionMark mark = SelectionMark::Ring;
  bool drifts = true;
  bool dragsOut = false;
  /// Whether a finger scrolls the belt. If absent, a drifting belt keeps the setting it had and a still one is fixed.
  std::optional<bool> scrolls = {};
};

/// The list that every level uses: the strip at the right edge of the window, showing one kind of item at a time. It
/// starts hidden, and so does its OK button.
class ItemListView : public AutoMoveListView {
 public:
  static constexpr int kNoKind = 1;

  /// Opens the list with that kind. The icons are built anew only if it is another kind than the last.
  void showKind(const ListKind& kind);
  /// The same, but closes the list if it shows that kind already. Tells the level "add_list" or "remove_list".
  void toggleKind(const ListKind& kind);
  /// Closes the list and has the next request build its icons anew.
  void forgetKind();
  int getCurrentKind() const { return currentKind_; }

  /// For a level that has an OK button of its own.
  void removeOkButton();
  /// Puts the OK button at the bottom centre of the window, above the banner.
  void placeOkButtonAtBottom();

 protected:
  void onRun() override;
  /// A new, empty icon of the level's own class.
  virtual Ref<ListIconView> createIcon() = 0;
  /// The picture of an item; an item without one gets no icon.
  virtual std::string getItemPicture(const ListKind& kind, int number) const;

 private:
  void fill(const ListKind& kind);

  int currentKind_ = kNoKind;
};

}  // namespace sb
