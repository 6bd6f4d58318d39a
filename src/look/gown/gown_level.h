#pragma once

#include "look/gown/gown_list.h"
#include "look/gown/gown_panel.h"
#include "look/save_face_view.h"

namespace sb {

/// The wedding-gown level. The list's OK button leads from the bodice to the skirt, from the skirt to the tool panel,
/// and from the finished gown to the closing words. The router captures the gown when the level is left.
class MUVGAMEHunShaView : public SaveFaceView {
 public:
  using SaveFaceView::callback;
  void callback(std::string_view word) override;
  bool onTouchBegan(const Touch& touch) override;

  MUVGAMEHunShaToolView& toolView() const { return *toolView_; }
  MUVGAMEHunShaListView& listView() const { return *listView_; }

 protected:
  void onRun() override;

 private:
  void confirmStep();
  void admireGown();

  Weak<MUVGAMEHunShaToolView> toolView_;
  Weak<MUVGAMEHunShaListView> listView_;
};

}  // namespace sb
