#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// A dialog that is asked for touches before everything that is drawn, the effect layer and the curtain included.
class SUIView : public BaseView {
 public:
  static constexpr int kTouchPriority = -4;

  explicit SUIView(int touchPriority = kTouchPriority) : BaseView(touchPriority) {}

  /// A dialog never stops listening.
  void clearEvent(bool /*clear*/) final {}
};

}  // namespace sb
