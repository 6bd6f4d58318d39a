/*
 * Offers six rings for the bride or the groom and passes a tapped one on to the wedding level.
 * addList picks the row of icons; a tap then brings up the OK button, stores the ring's number and
 * has the level show it.
 */
#include "levels/ceremony/wedding/ring_list_view.h"

#include "levels/ceremony/wedding/wedding_view.h"
#include "shell/state/data_manager.h"
#include "toolkit/level/ok_button.h"

namespace sb {
namespace {

constexpr int kRings = 6;
constexpr ListKind kBridesRings{.id = static_cast<int>(MUVGAMEJieHun_LIST::Bride),
                                .key = "icon_MUVGAMEJieHun_jiezhi_nv",
                                .prefix = "l_5/ui/l_ui_nv_",
                                .count = kRings};
constexpr ListKind kGroomsRings{.id = static_cast<int>(MUVGAMEJieHun_LIST::Groom),
                                .key = "icon_MUVGAMEJieHun_jiezhi_nan",
                                .prefix = "l_5/ui/l_ui_nan_",
                                .count = kRings};

}  // namespace

void MUVGAMEJieHunListView::addList(MUVGAMEJieHun_LIST kind) {
  // Anything but Bride gets the groom's rings.
  showKind(kind == MUVGAMEJieHun_LIST::Bride ? kBridesRings : kGroomsRings);
}

void MUVGAMEJieHunListView::offerOkButton() {
  placeOkButtonAtBottom();
  revealOkButton(getOkButton());
}

Ref<ListIconView> MUVGAMEJieHunListView::createIcon() {
  return create<MUVGAMEJieHunListIconView>();
}

void MUVGAMEJieHunListIconView::onClick() {
  auto* level = getLevel<MUVGAMEJieHunView>();
  if (!level) return;
  level->getListView()->offerOkButton();
  // An icon's style is the id of its row, which tells whose ring was tapped.
  if (getIconStyle() == kBridesRings.id) {
    // Stored before the level is called, as that call does not carry the number.
    playThrough().set_gk5_jiezhi_nv(getIconNum());
    level->addGK5JieZhiNv(true);
  } else {
    playThrough().set_gk5_jiezhi_nan(getIconNum());
    level->addGK5JieZhiNan(true);
  }
}

}  // namespace sb
