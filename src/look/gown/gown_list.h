#pragma once

#include "toolkit/list/item_list_view.h"

namespace sb {

enum class MUVGAMEHunSha_LIST { Bodice = 2, Skirt, Colour, Pattern, Veil, Decoration };

/// The gown level's list. Its OK button is the level's step button.
class MUVGAMEHunShaListView : public ItemListView {
 public:
  /// Opens the list with that kind; it stays open if it shows that kind already.
  void addList(MUVGAMEHunSha_LIST kind);
  /// Whether that was the last kind asked for, open or not.
  bool holds(MUVGAMEHunSha_LIST kind) const { return getCurrentKind() == static_cast<int>(kind); }

 protected:
  Ref<ListIconView> createIcon() override;
};

/// One item for the gown. A piece of it is put on the bride at once; a colour or a pattern makes its tool jump.
class MUVGAMEHunShaListIconView : public ListIconView {
 public:
  void onClick() override;
};

}  // namespace sb
