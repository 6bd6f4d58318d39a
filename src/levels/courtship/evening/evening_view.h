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
  /// What the level itself is waiting for; the bar hears its own touches.
  enum class Awaiting { Nothing, BlindfoldOn, Disc, RecordStart, BlindfoldOff };

  Beach beach() const { return Beach(getUINode()); }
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

  Weak<MUVGAMECourtshipUIView> uiView_;
  Awaiting awaiting_ = Awaiting::Nothing;
};

}  // namespace sb
