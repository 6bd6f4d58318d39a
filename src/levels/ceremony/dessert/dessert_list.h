#pragma once

#include "toolkit/list/item_list_view.h"

namespace sb {

enum class MUVGAMEDessert_LIST {
  None = ItemListView::kNoKind,
  Photos = 2,
  Glass = 3,
  Lamps = 4,
  Macarons = 5,
  Ornaments = 6,
};

/// The item list of the dessert table. It hangs the photos on the wall itself, and hands glasses, macarons and
/// ornaments on to the popup that is open.
class MUVGAMEDessertListView : public ItemListView {
 public:
  void addList(MUVGAMEDessert_LIST kind);
  MUVGAMEDessert_LIST getListType() const { return static_cast<MUVGAMEDessert_LIST>(getCurrentKind()); }

 protected:
  Ref<ListIconView> createIcon() override;
  void onListDropBegan(const Touch& touch) override;
  void onListDropMoved(const Touch& touch) override;
  void onListDropEnded(const Touch& touch) override;

 private:
  /// The empty frame or the photo of that number.
  Node* findOnWall(std::string_view name, int number) const;
  void dropPhoto(ListIconView& icon, Vec2 point);
  void dropGlass(ListIconView& icon, Vec2 point);

  int photoCount_ = 0;
};

/// Lamps and ornaments can be chosen with a tap.
class MUVGAMEDessertListIconView : public ListIconView {
 public:
  void onClick() override;
};

}  // namespace sb
