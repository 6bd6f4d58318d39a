#pragma once

#include "toolkit/drag/drop_view.h"

namespace sb {

/// The first screen of a play-through: a card pops up among hearts and types out its message. Once that stands, a tap
/// anywhere closes it.
class MUVGAMEYaoQingHanView : public DropView {
 public:
  void onRun() override;
  bool onTouchBegan(const Touch& touch) override;

 private:
  void popCard();
  void typeMessage();
  void closeCard();
};

}  // namespace sb
