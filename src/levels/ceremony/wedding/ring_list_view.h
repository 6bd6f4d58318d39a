#pragma once

#include "toolkit/list/item_list_view.h"

namespace sb {

/// Whose rings the strip offers.
enum class MUVGAMEJieHun_LIST { Groom = 2, Bride = 3 };

/// The strip of six rings.
class MUVGAMEJieHunListView : public ItemListView {
 public:
  void addList(MUVGAMEJieHun_LIST kind);
  /// A ring has been chosen, so the exchange may begin.
  void offerOkButton();

 protected:
  Ref<ListIconView> createIcon() override;
};

/// One ring of the strip. A tap stores it and shows it in the open ring view.
class MUVGAMEJieHunListIconView : public ListIconView {
 public:
  void onClick() override;
};

}  // namespace sb
