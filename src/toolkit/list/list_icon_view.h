#pragma once

#include <string>
#include <string_view>

#include "shell/ads/lockable.h"
#include "shell/view/base_view.h"

namespace sb {

/// What marks the chosen icon.
enum class SelectionMark { None = 0, Ring = 1, Tag = 2 };

/// One item of a conveyor list: its picture, its lock badge while it is locked, and its mark while it is the chosen
/// one. A level's own icon applies the choice in `onClick`.
class ListIconView : public BaseView, public Lockable {
 public:
  /// The number of an item that can no longer be dragged out.
  static constexpr int kUsedUp = -1;
  static constexpr std::string_view kMarkName = "list_yes";

  /// Adds a picture in the middle; the first one, named "icon", gives the icon its size. Set the key and the number
  /// before, as they decide on the lock badge.
  virtual void addFile(const std::string& picture, float scale);
  /// The icon was tapped, and is not locked.
  virtual void onClick() {}
  /// Draws or removes the selection mark.
  void onClickEffect(bool show);

  int getIconNum() const { return iconNum_; }
  void setIconNum(int number) { iconNum_ = number; }
  /// The kind of list that built the icon.
  int getIconStyle() const { return iconStyle_; }
  void setIconStyle(int kind) { iconStyle_ = kind; }
  Node* getListView() const { return listView_; }
  void setListView(Node* list) { listView_ = list; }
  SelectionMark getIsClickFlag() const { return isClickFlag_; }
  void setIsClickFlag(SelectionMark mark) { isClickFlag_ = mark; }
  /// The item's key in the table of locks.
  const std::string& getIconName() const { return iconName_; }
  void setIconName(std::string_view key) { iconName_ = key; }

  /// The level that holds the icon's list.
  template <class Level>
  Level* getLevel() const {
    return listView_ ? dynamic_cast<Level*>(listView_->getParent()) : nullptr;
  }

  LockKey getLockKey() const override { return {iconName_, iconNum_}; }

 private:
  int iconNum_ = 0;
  int iconStyle_ = 0;
  Weak<Node> listView_;
  SelectionMark isClickFlag_ = SelectionMark::None;
  std::string iconName_;
};

}  // namespace sb
