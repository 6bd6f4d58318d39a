#pragma once

#include <string_view>

#include "levels/courtship/evening/evening_bar.h"

namespace sb {

/// The evening of the proposal. Its bar's tools get the beach ready; between and after them the level itself has the
/// blindfold put on, the record played and the blindfold taken off again.
class MUVGAMECourtshipView : public DropView {
 public:
  void onRun() override;
  void callback(std::string_view word) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 private:
  Beach beach() const { return Beach(getUINode()); }
  /// The disc's place or the arm of the big record player.
  Node* onRecordPlayer(std::string_view name) const { return find(find(this, "liushengji_da"), name); }
  void setUpBeach();
  void setUpCouple();

  void offerBlindfold();
  void wearBlindfold();
  void bringCouple();

  void offerDisc();
  void layDisc();
  void startRecord();
  void settleRecordPlayer();

  void takeBlindfoldOff();
  void fangyanhua();
  void propose();

  bool canTapBlindfold_ = false;
  bool canDragBlindfold_ = false;
  bool canTapPlayer_ = false;
  Weak<MUVGAMECourtshipUIView> uiView_;
  /// For the level's own touches; the bar hears its own.
  bool touchEnabled_ = false;
};

}  // namespace sb
