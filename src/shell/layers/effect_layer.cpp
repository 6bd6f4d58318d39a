#include "shell/layers/effect_layer.h"

namespace sb {
namespace {

// After the dialogs, before everything that goes by the drawing order.
constexpr int kTouchPriority = -3;

}  // namespace

EffectLayer::EffectLayer() {
  setTouchListener({
      .began = [this](const Touch&) { return getChildByName(kDragCopyName) != nullptr; },
      .priority = kTouchPriority,
  });
}

}  // namespace sb
