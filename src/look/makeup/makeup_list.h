#pragma once

#include "toolkit/list/item_list_view.h"

namespace sb {

/// The ten parts of the makeup, each with a list of eight items.
enum class MUVGAMEHuaZhuang_LIST {
  Hair = 2,
  Pupils = 3,
  Lashes = 4,
  Lipstick = 5,
  EyeShadow = 6,
  Blush = 7,
  Brows = 8,
  HeadOrnament = 9,
  Earrings = 10,
  Necklace = 11,
};

/// The makeup level's list.
class MUVGAMEHuaZhuangListView : public ItemListView {
 public:
  /// Opens the list of that part, or closes it if it is open.
  void addList(MUVGAMEHuaZhuang_LIST kind);

 protected:
  Ref<ListIconView> createIcon() override;
};

/// An accessory, which the bride puts on at once, or a colour, which waits on its brush.
class MUVGAMEHuaZhuangListIconView : public ListIconView {
 public:
  void onClick() override;
};

}  // namespace sb
