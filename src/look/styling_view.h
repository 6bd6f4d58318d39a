#pragma once

#include "look/save_face_view.h"
#include "toolkit/level/ok_button.h"
#include "toolkit/list/item_list_view.h"

namespace sb {

/// What the makeup and dress-up levels share: a list that closes at a touch beside it, and an OK button of the level's
/// own that slides along with the list. The button sends "game_listview_btn_ok" to the level.
class StylingView : public SaveFaceView {
 public:
  using SaveFaceView::callback;
  void callback(std::string_view word) override;
  bool onTouchBegan(const Touch& touch) override;

  /// For the panel, once every part has been seen to.
  void offerOkButton() { revealOkButton(okButton_.get()); }

 protected:
  /// For `onRun`, after the main scene file has been loaded.
  void dockOkButton(ItemListView& list);
  /// The list has begun to open or to close.
  virtual void makeRoomForList(bool open) { okButton_.followList(open); }

 private:
  Weak<ItemListView> list_;
  DockedOkButton okButton_;
};

}  // namespace sb
