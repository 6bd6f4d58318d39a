#pragma once

#include <functional>
#include <string_view>

#include "toolkit/drag/drop_view.h"

namespace sb {

/// The choice of cloth: a swatch dragged from the shelves is unrolled on the mat, and OK ends the tape's step. The
/// view then stays as the stage on which the shears cut the cloth open.
class MUVGAMEXiFuBuLiaoView : public DropView {
 public:
  static constexpr std::string_view kName = "buliao_view";

  /// The shears cut a length off the roll; `done` is called when it has been admired.
  void cutOpen(std::function<void()> done);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  void onRun() override;

 private:
  void shelveSwatches();
  bool pickSwatch(const Touch& touch);
  void refresh_bupidakai();
  Node* getCloth() const { return find(getUINode(), "bupidakai_root"); }
  Node* getOkButton() const { return find(getUINode(), "btn_ok"); }

  bool pickEnabled_ = false;
  /// Until this is set, the view swallows every touch.
  bool okEnabled_ = false;
};

}  // namespace sb
