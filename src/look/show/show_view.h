#pragma once

#include "look/save_face_view.h"
#include "look/show/show_panel.h"

namespace sb {

/// The final show: the couple, dressed in every choice of the play-through, before a background that the player picks.
/// Its camera button opens the photo frame. There is nothing to finish here.
class MUVGAMEZhanShiView : public SaveFaceView {
 public:
  /// What the photo frame says when it closes.
  static constexpr std::string_view kFrameClosed = "game_zhaoxiang";

  using SaveFaceView::callback;
  void callback(std::string_view word) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& /*touch*/) override {}
  void onTouchEnded(const Touch& /*touch*/) override {}

  /// The background of that tag pushes the present one out to the right.
  void changeSceneWithTag(int tag);
  /// Draws the two together: 0 is where they stand, 1 is cheek to cheek.
  void near_body(float closeness);

 private:
  void onRun() override;
  void dressCouple();
  void addRateButton();
  Node* camera() const { return getUINode()->getChildByName("zhaoxiang"); }
  /// Clears the stage of every button for the photo frame, or brings them back.
  void setPhotoMode(bool on);

  Weak<MUVGAMEZhanShiToolView> toolView_;
  int currentBg_ = 4;
  Vec2 nanInitPos_{0, 0};
  Vec2 nvInitPos_{0, 0};
};

}  // namespace sb
