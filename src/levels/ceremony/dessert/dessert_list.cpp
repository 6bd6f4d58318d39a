/*
 * Turns taps and drags on the table's item list into changes of the wall, the open popup or the
 * lamps. The level calls addList to choose a row of kKinds, and the current kind then decides what
 * each drag handler does. Photos are judged here against the frames on the wall, while glasses,
 * macarons and ornaments are passed to the popup, found by its name. A drop is tested while the
 * finger moves, not when it lifts, and consumeIconDrop ends a drag that has done its work.
 * Finished photo and glass lists report to the level with a word.
 */
#include "levels/ceremony/dessert/dessert_list.h"

#include "engine/action/actions.h"
#include "levels/ceremony/dessert/champagne_popup.h"
#include "levels/ceremony/dessert/dessert_view.h"
#include "levels/ceremony/dessert/macaron_popup.h"
#include "look/part_pictures.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/state/data_manager.h"
#include "shell/view/find.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/ok_button.h"
#include "toolkit/level/staging.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

using enum MUVGAMEDessert_LIST;

// Also the number of photos that must hang before the wall counts as finished.
constexpr int kPhotos = 8;
constexpr int kChoices = 6;
// Shared by the icon in the list and the picture under the finger, so the two stay alike.
constexpr std::string_view kGlassPrefix = "l_4/tianpin/tanchukuang/meijiu/l_jb_";

constexpr float kPhotoFadeSeconds = 0.3f;
/// From the drop to the tick on its icon.
constexpr float kPhotoSettles = 1.2f;
constexpr float kLastGlassSettles = 0.5f;

// clang-format off
constexpr ListKind kKinds[] = {
    {.id = static_cast<int>(Photos), .key = "icon_MUVGAMEDessert_xiangkuang", .prefix = "l_4/tianpin/ui/l_xp_",
     .count = kPhotos, .drifts = false, .dragsOut = true, .scrolls = true},
    {.id = static_cast<int>(Glass), .key = "icon_MUVGAMEDessert_jiubei", .prefix = kGlassPrefix,
     .count = 1, .drifts = false, .dragsOut = true},
    {.id = static_cast<int>(Lamps), .key = "icon_MUVGAMEDessert_deng", .prefix = "l_4/add/deng_ui/deng_ui",
     .count = kChoices},
    {.id = static_cast<int>(Macarons), .key = "icon_MUVGAMEDessert_makelong", .prefix = "l_4/makalong/ui/l_mkl_",
     .count = kChoices, .drifts = false, .dragsOut = true, .scrolls = true},
    {.id = static_cast<int>(Ornaments), .key = "icon_MUVGAMEDessert_makelong_zhuangshi",
     .prefix = "l_4/makalong/ui/l_zs_", .count = kChoices, .dragsOut = true},
};
// clang-format on

/// Null unless that popup is open.
template <class Popup>
Popup* popupOf(const Node* level) {
  // Relies on the level naming each popup with its kName when it opens it.
  return level->getChildByName<Popup>(Popup::kName);
}

}  // namespace

void MUVGAMEDessertListView::addList(MUVGAMEDessert_LIST kind) {
  // None has no row in kKinds, so asking for it clears the current kind.
  const ListKind* row = findRow(kKinds, &ListKind::id, static_cast<int>(kind));
  row ? showKind(*row) : forgetKind();
}

Ref<ListIconView> MUVGAMEDessertListView::createIcon() {
  return create<MUVGAMEDessertListIconView>();
}

void MUVGAMEDessertListView::onListDropBegan(const Touch& touch) {
  const int number = static_cast<ListIconView*>(getClickNode())->getIconNum();
  if (getListType() == Photos) {
    ParManager::addGuideTiShi(findOnWall("xiangkuang_hide", number), 1);
    // The pictures of the photos have odd numbers: icon 1 drags l_xc_1, icon 2 l_xc_3 and icon 8
    // l_xc_15.
    beginIconDrag(touch, numberedPicture("l_4/tianpin/bj/l_xc_", 2 * number - 1));
  } else if (getListType() == Glass) {
    popupOf<MUVGAMEDessertJiuTaView>(getParent())->hintNextGlass();
    beginIconDrag(touch, numberedPicture(kGlassPrefix, number));
  } else if (getListType() == Macarons) {
    // A macaron's picture depends on the cell as well as the kind; the one under the finger
    // borrows that of cell 1.
    beginIconDrag(touch, macaronPicture(1, number));
  } else {
    // Whatever is left is taken for an ornament, so a new kind that can be dragged needs its own
    // branch above.
    popupOf<MUVGAMEDessertMaKaLongView>(getParent())->hintOrnament(number);
    beginIconDrag(touch, numberedPicture("l_4/makalong/tanchukuang/zhuangshi/l_zs_", number));
  }
}

void MUVGAMEDessertListView::onListDropMoved(const Touch& touch) {
  ListIconView& icon = *getDraggedIcon();
  const Vec2 point = getDropPoint(touch);
  // Null while photos or glasses are listed, since another popup or none is open then; only the
  // last two branches may use it.
  auto* tower = popupOf<MUVGAMEDessertMaKaLongView>(getParent());
  if (getListType() == Photos) {
    dropPhoto(icon, point);
  } else if (getListType() == Glass) {
    dropGlass(icon, point);
  } else if (getListType() == Macarons) {
    // The drop is not consumed, so one stroke can paint many cells and the macaron stays in the
    // list for the next.
    tower->dropMacaron(icon.getIconNum(), point);
  } else if (tower->dropOrnament(icon.getIconNum(), point)) {
    consumeIconDrop();
  }
}

void MUVGAMEDessertListView::onListDropEnded(const Touch& touch) {
  // The clean-up below runs for a missed drop too. The guide leaves the frame, and the blinking
  // ornament gives way to the chosen one, which after a hit is the new one.
  ItemListView::onListDropEnded(touch);
  if (getListType() == Photos) ParManager::removeGuideTiShi();
  if (getListType() == Ornaments) popupOf<MUVGAMEDessertMaKaLongView>(getParent())->showChosenOrnament();
}

Node* MUVGAMEDessertListView::findOnWall(std::string_view name, int number) const {
  return find(parentView()->getUIBgNode(), name, number);
}

void MUVGAMEDessertListView::dropPhoto(ListIconView& icon, Vec2 point) {
  // A photo fits only the frame with its own number; anywhere else the drag simply goes on.
  if (!getIsClickNode(findOnWall("xiangkuang_hide", icon.getIconNum()), point)) return;

  Node* photo = findOnWall("xiangkuang_show", icon.getIconNum());
  EffectManager::addPinTu(photo);
  HeadManager::removeMoveHead();
  fadeInFromNothing(photo, kPhotoFadeSeconds);
  ParManager::addWanChengXiaoParticle(photo, true);
  ParManager::removeGuideTiShi();
  // Each new photo gets a higher Z than those before, from 1 to 8, so it lies on top where they
  // overlap.
  photo->setZ(++photoCount_);

  useUpIcon(icon);
  // Whether this was the last photo is settled now, not when the action runs. If photo eight
  // follows photo seven within 1.2 s, both actions would otherwise find a count of 8 and report
  // the wall twice. The icon is held weakly, as it may be gone by then.
  run(after(kPhotoSettles, [this, used = Weak<Node>(&icon), last = photoCount_ == kPhotos] {
    EffectManager::addDuiGou(used);
    if (!last) return;
    setListVisible(false);
    tellParent("iconWall_ui_end");
  }));
  consumeIconDrop();
}

void MUVGAMEDessertListView::dropGlass(ListIconView& icon, Vec2 point) {
  const Weak<MUVGAMEDessertJiuTaView> champagne = popupOf<MUVGAMEDessertJiuTaView>(getParent());
  champagne->dropGlass(point);
  // Until the tower is full the drag goes on, so one glass can fill several places as it passes
  // over them in order. The icon is used up only with the last.
  if (!champagne->isFull()) return;

  useUpIcon(icon);
  consumeIconDrop();
  run(after(kLastGlassSettles, [this, used = Weak<Node>(&icon), champagne] {
    EffectManager::addDuiGou(used);
    setListVisible(false);
    // The popup itself sends the word, from the callback of its removal, so the level hears of the
    // tower only through the closing.
    parentView()->removeSUINode(champagne, ADD_UI_TYPE::Pop, [champagne] { champagne->tellParent("jiuta_ui_end"); });
  }));
}

void MUVGAMEDessertListIconView::onClick() {
  auto* level = getLevel<MUVGAMEDessertView>();
  // The style of an icon is the id of its row in kKinds. Photos, glasses and macarons match
  // neither branch, so a tap does nothing with them.
  const auto kind = static_cast<MUVGAMEDessert_LIST>(getIconStyle());
  if (kind == Lamps) {
    revealOkButton(level->getListView().getOkButton());
    // Stored first, because addGK4DengGuang is not handed the number.
    playThrough().set_gk4_dengguang(getIconNum());
    level->addGK4DengGuang(true);
  } else if (kind == Ornaments) {
    // The popup stores the choice and shows its own OK button, not the list's.
    popupOf<MUVGAMEDessertMaKaLongView>(level)->chooseOrnament(getIconNum());
  }
}

}  // namespace sb
