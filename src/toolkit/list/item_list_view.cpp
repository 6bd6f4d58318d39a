/*
 * Fills the belt with the numbered icons of one kind and opens or closes it on request. The id of
 * the last kind filled is kept, so asking for it again slides the same icons back in, while
 * another id rebuilds them. Levels supply the icon class and may choose the pictures.
 */
#include "toolkit/list/item_list_view.h"

#include "toolkit/level/table.h"

namespace sb {

void ItemListView::onRun() {
  loadUI("l_csb/list.csb", ALIGNTYPE::Right, SCALETYPE::Contain);
  if (Node* ok = getOkButton()) ok->setVisible(false);
  setVisible(false);
}

void ItemListView::showKind(const ListKind& kind) {
  if (kind.id != currentKind_) {
    fill(kind);
  } else if (!isVisible()) {
    setListVisible(true);
  }
}

void ItemListView::toggleKind(const ListKind& kind) {
  const bool closes = kind.id == currentKind_ && isVisible();
  tellParent(closes ? "remove_list" : "add_list");
  if (closes) {
    setListVisible(false);
  } else {
    showKind(kind);
  }
}

void ItemListView::forgetKind() {
  // Kind ids start at 2, so this value matches none and the next request fills the list.
  currentKind_ = kNoKind;
  setListVisible(false);
}

std::string ItemListView::getItemPicture(const ListKind& kind, int number) const {
  return numberedPicture(kind.prefix, number);
}

void ItemListView::fill(const ListKind& kind) {
  currentKind_ = kind.id;
  std::vector<Ref<ListIconView>> icons;
  for (int number = 1; number <= kind.count; ++number) {
    const std::string picture = getItemPicture(kind, number);
    // Numbers keep their gaps: if item 3 of 8 has no picture, the icons are 1, 2 and 4 to 8.
    if (picture.empty()) continue;
    ListIconView& icon = *icons.emplace_back(createIcon());
    icon.setIconName(kind.key);
    icon.setIconNum(number);
    icon.setIconStyle(kind.id);
    icon.setListView(this);
    icon.addFile(picture, 1);
    icon.setIsClickFlag(kind.mark);
  }
  if (icons.empty()) return setListVisible(false);

  addIconView(icons);
  // A single icon stands in the middle instead of at the top, where `addIconView` has just put it.
  if (icons.size() == 1 && getArea()) icons.front()->setPosition(getArea()->getContentSize().center());
  setListVisible(true);
  setAutoEnable(kind.drifts);
  setIsDroped(kind.dragsOut);
  // Must follow `setAutoEnable`, which turns scrolling off for a still belt and would undo a true
  // value.
  if (kind.scrolls) setScrollEnable(*kind.scrolls);
}

void ItemListView::removeOkButton() {
  if (Node* ok = getOkButton()) ok->removeFromParent();
}

void ItemListView::placeOkButtonAtBottom() {
  // In heights of the button.
  constexpr float kRaise = 0.75f;
  Node* ok = getOkButton();
  if (!ok) return;
  // Measured in the list's own space, which is the window above the banner wherever the list has slid to.
  const Affine fromList = getUINode()->getTransform().inverse().value_or(Affine{});
  // The middle of the window's bottom edge, brought into the list's space, then raised: a button
  // 80 high ends up 60 above it.
  ok->setPosition(fromList.apply(Vec2{windowCenter().x, 0}) + Vec2{0, kRaise * ok->getContentSize().height});
}

}  // namespace sb
