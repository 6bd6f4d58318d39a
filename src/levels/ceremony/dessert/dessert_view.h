#pragma once

#include "levels/ceremony/dessert/dessert_list.h"
#include "levels/ceremony/dessert/task_panel.h"
#include "look/save_face_view.h"

namespace sb {

/// The dessert table. The photo wall, the cake and the two towers are made in any order, each once; then the player
/// chooses the lamps. The panel, the list and the popups all report here.
class MUVGAMEDessertView : public SaveFaceView {
 public:
  void callback(std::string_view word) override;

  MUVGAMEDessertListView& getListView() const { return *listView_; }

 protected:
  void onRun() override;

 private:
  void clearTable();
  void openPhotoWall();
  template <class Popup>
  void openPopup();
  /// Shows what a task has made, and goes on.
  void finishTask(Node* result);
  void offerNextTask();
  void confirmList();

  Weak<MUVGAMEDessertToolView> toolView_;
  Weak<MUVGAMEDessertListView> listView_;
  int doneCount_ = 0;
};

}  // namespace sb
