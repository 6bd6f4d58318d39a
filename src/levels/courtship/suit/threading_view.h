#pragma once

#include <string_view>

#include "toolkit/drag/drop_view.h"

namespace sb {

/// The popup in which the needle is threaded: a hand swings the thread up and down, and a tap pushes it forward. When
/// it goes through the eye, the popup leaves and tells its parent.
class MUVGAMEXiFuChuanZhenView : public DropView {
 public:
  static constexpr std::string_view kThreadedWord = "MUVGAMEXiFuChuanZhenView_over";

  bool onTouchBegan(const Touch& touch) override;

 protected:
  void onRun() override;
  void update(float seconds) override;

 private:
  void swing();
  void succeed();
  void miss();

  bool movingUp_ = true;
  bool tapEnabled_ = false;
  Weak<Node> thread_;
  Weak<Node> hand_;
};

}  // namespace sb
