/*
 * Replaces the list's OK button with the level's own and keeps the two in step: the list's words
 * move the button, and a touch on it or beside the open list closes the list. dockOkButton has to
 * come before the first touch, which reads list_ unchecked.
 */
#include "look/styling_view.h"

namespace sb {

void StylingView::dockOkButton(ItemListView& list) {
  list_ = &list;
  list.removeOkButton();
  okButton_.dock(getPart("btn_ok"), *list.getUINode());
}

void StylingView::callback(std::string_view word) {
  if (word == "add_list" || word == "remove_list") makeRoomForList(word == "add_list");
}

bool StylingView::onTouchBegan(const Touch& touch) {
  if (pressOkButton(okButton_.get(), touch)) {
    list_->setListVisible(false);
    callback("game_listview_btn_ok");
  } else if (list_->isVisible()) {
    callback("remove_list");
    list_->setListVisible(false);
  }
  // The touch is not claimed, even when it has closed the list.
  return false;
}

}  // namespace sb
