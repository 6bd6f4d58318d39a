/*
 * Fills the bouquet list with one of three kinds of icons and acts on what the player does with
 * them. A flower is dragged: its slot blinks when the drag begins, each move tests the drop point
 * against that slot, and after a hit the level counts the flower and is asked half a second later
 * whether the layer is full. A wrapping or decoration is tapped: its number goes into the
 * play-through data and the level is told to put it on.
 */
#include "levels/ceremony/bouquet/bouquet_list.h"

#include "levels/ceremony/bouquet/bouquet_view.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/ok_button.h"
#include "toolkit/level/staging.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

constexpr ListKind kFlowers{.id = static_cast<int>(MUVGAMEShouPengHua_LIST::Flowers),
                            .key = "icon_MUVGAMEShouPengHua_hua",
                            .prefix = "l_3penghua/ui/l_hua_",
                            .count = MUVGAMEShouPengHuaView::kSlotsInLayer,
                            .drifts = false,
                            .dragsOut = true,
                            .scrolls = true};
constexpr ListKind kWrappings{.id = static_cast<int>(MUVGAMEShouPengHua_LIST::Wrappings),
                              .key = "icon_MUVGAMEShouPengHua_baozhuang",
                              .prefix = "l_3penghua/ui/l_bz_",
                              .count = 6};
constexpr ListKind kDecorations{.id = static_cast<int>(MUVGAMEShouPengHua_LIST::Decorations),
                                .key = "icon_MUVGAMEShouPengHua_zhuangshi",
                                .prefix = "l_3penghua/ui/l_sd_",
                                .count = 6};

constexpr float kUntilLayerCheck = 0.5f;
constexpr float kSlotFadeSeconds = 0.3f;

}  // namespace

void MUVGAMEShouPengHuaListView::onRun() {
  ItemListView::onRun();
  placeOkButtonAtBottom();
}

void MUVGAMEShouPengHuaListView::addList(MUVGAMEShouPengHua_LIST kind) {
  switch (kind) {
    case MUVGAMEShouPengHua_LIST::Reset:
      // Reset shows no icons itself. The level sends it ahead of Flowers when a new layer needs
      // the same kind with other pictures.
      return forgetKind();
    case MUVGAMEShouPengHua_LIST::Flowers:
      return showKind(kFlowers);
    case MUVGAMEShouPengHua_LIST::Wrappings:
      return showKind(kWrappings);
    case MUVGAMEShouPengHua_LIST::Decorations:
      return showKind(kDecorations);
  }
}

Ref<ListIconView> MUVGAMEShouPengHuaListView::createIcon() {
  return create<MUVGAMEShouPengHuaListIconView>();
}

std::string MUVGAMEShouPengHuaListView::getItemPicture(const ListKind& kind, int number) const {
  // A flower icon's number is its slot, and the picture comes from the level's table for the
  // current layer: in the second layer icon 2 gets picture 7. Slots 4 and 5 of the third layer
  // hold 0 and get no picture name.
  const int picture = kind.id == kFlowers.id ? getLevel().getFlower(number) : number;
  return picture == 0 ? "" : numberedPicture(kind.prefix, picture);
}

MUVGAMEShouPengHuaView& MUVGAMEShouPengHuaListView::getLevel() const {
  return *parentView<MUVGAMEShouPengHuaView>();
}

Node* MUVGAMEShouPengHuaListView::findDraggedSlot() const {
  return getLevel().findSlot(getDraggedIcon()->getIconNum());
}

void MUVGAMEShouPengHuaListView::onListDropBegan(const Touch& touch) {
  ItemListView::onListDropBegan(touch);
  EffectManager::playShanShuo(findDraggedSlot());
}

void MUVGAMEShouPengHuaListView::onListDropMoved(const Touch& touch) {
  ItemListView::onListDropMoved(touch);
  if (Node* slot = findDraggedSlot(); getIsClickNode(slot, getDropPoint(touch))) placeFlower(*getDraggedIcon(), *slot);
}

void MUVGAMEShouPengHuaListView::onListDropEnded(const Touch& touch) {
  // The slot is found through the dragged icon, so this comes before the base class handles the
  // end of the drag.
  fadeOutAndHide(findDraggedSlot(), kSlotFadeSeconds);
  ItemListView::onListDropEnded(touch);
}

void MUVGAMEShouPengHuaListView::placeFlower(ListIconView& icon, Node& slot) {
  sounds().playEffect("Velmora/fanghua.mp3");
  ParManager::addParticle("Velmora/fanghua.plist", &slot);
  HeadManager::removeMoveHead();
  // The count rises at once but is checked later, so two flowers set in quick succession may both
  // be counted by the first check.
  getLevel().countFlower();
  stopBlinking(&slot);
  useUpIcon(icon);
  // By then the check of an earlier flower may have replaced the icons.
  run(after(kUntilLayerCheck, [this, used = Weak<Node>(&icon)] {
    EffectManager::addDuiGou(used);
    getLevel().checkLayer();
  }));
  consumeIconDrop();
}

void MUVGAMEShouPengHuaListIconView::onClick() {
  if (getIconStyle() == kFlowers.id) return;
  auto* level = getLevel<MUVGAMEShouPengHuaView>();
  revealOkButton(level->getListView()->getOkButton());
  if (getIconStyle() == kWrappings.id) {
    // The number is stored first, because the call to the level does not carry it.
    playThrough().set_gk3_hua_baozhuang(getIconNum());
    level->addGK3BaoZhuangMUVGAME();
  } else {
    playThrough().set_gk3_hua_zhuangshi(getIconNum());
    level->addGK3ZhuangShiMUVGAME();
  }
}

}  // namespace sb
