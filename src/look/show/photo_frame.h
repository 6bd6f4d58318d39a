#pragma once

#include <optional>

#include "shell/view/base_view.h"
#include "toolkit/drag/one_finger.h"

namespace sb {

class MUVGAMEZhanShiView;

/// The viewfinder over the final show, which is its parent. Its slider zooms in on the couple, its shutter opens the
/// screenshot popup, and its cancel button hands the stage back.
class ZhaoXiangView : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
  MUVGAMEZhanShiView& stage() const;
  /// From 0, the whole stage, to 1, the two faces.
  void zoom(float amount);
  void resetZoom();
  void takePhoto();
  void close();

  /// Two fingers on the shutter would open a second popup over the first.
  OneFinger oneFinger_;
  /// Where the couple's node stands without zoom; taken at the first touch.
  std::optional<Vec2> savedUiPos_;
};

}  // namespace sb
