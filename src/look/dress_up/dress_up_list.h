#pragma once

#include "toolkit/list/item_list_view.h"

namespace sb {

/// The categories of the wardrobe, each with a list of eight items.
enum class MUVGAMEZhuangBan_LIST {
  Hair = 2,
  HeadOrnament = 3,
  Necklace = 4,
  Earrings = 5,
  Dress = 6,
  Shoes = 7,
  HandItem = 8,
};

/// The dress-up level's list.
class MUVGAMEZhuangBanListView : public ItemListView {
 public:
  /// Opens the list of that category, or closes it if it is open.
  void addList(MUVGAMEZhuangBan_LIST kind);

 protected:
  Ref<ListIconView> createIcon() override;
  std::string getItemPicture(const ListKind& kind, int number) const override;
};

/// Something for the bride to put on. The first of the dresses shows the wedding gown that the player made.
class MUVGAMEZhuangBanListIconView : public ListIconView {
 public:
  void addFile(const std::string& picture, float scale) override;
  void onClick() override;

 private:
  /// Puts the kept gown on the sprite; false if there is none.
  static bool addSaveFaceMUVGAME(Sprite* sprite);
};

}  // namespace sb
