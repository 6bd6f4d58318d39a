#pragma once

#include "toolkit/list/item_list_view.h"

namespace sb {

class MUVGAMEShouPengHuaView;

enum class MUVGAMEShouPengHua_LIST { Reset = ItemListView::kNoKind, Flowers, Wrappings, Decorations };

/// The bouquet level's list. A flower is dragged onto the one slot that its number names; wrappings and decorations
/// are tapped.
class MUVGAMEShouPengHuaListView : public ItemListView {
 public:
  void addList(MUVGAMEShouPengHua_LIST kind);

 protected:
  void onRun() override;
  Ref<ListIconView> createIcon() override;
  std::string getItemPicture(const ListKind& kind, int number) const override;

  void onListDropBegan(const Touch& touch) override;
  void onListDropMoved(const Touch& touch) override;
  void onListDropEnded(const Touch& touch) override;

 private:
  MUVGAMEShouPengHuaView& getLevel() const;
  Node* findDraggedSlot() const;
  void placeFlower(ListIconView& icon, Node& slot);
};

/// An icon of that list. A tap on a wrapping or a decoration stores it and puts it on the bouquet.
class MUVGAMEShouPengHuaListIconView : public ListIconView {
 public:
  void onClick() override;
};

}  // namespace sb
