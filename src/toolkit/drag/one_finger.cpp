/*
 * Wraps a touch listener so that its handlers hear only the finger whose start was accepted, until
 * that finger ends or is cancelled.
 */
#include "toolkit/drag/one_finger.h"

namespace sb {

TouchListener OneFinger::guard(TouchListener listener) {
  const auto letGo = [this](const auto& handler) {
    return [this, handler](const Touch& touch) {
      if (held_ != touch.id) return;
      // Freed before the handler runs, so the handler already finds no finger held.
      held_.reset();
      handler(touch);
    };
  };
  listener.began = [this, began = listener.began](const Touch& touch) {
    if (!held_ && began(touch)) held_ = touch.id;
    // Also true for a further finger, which is thereby claimed without the wrapped handler hearing
    // of it.
    return held_.has_value();
  };
  listener.moved = [this, moved = listener.moved](const Touch& touch) {
    if (held_ == touch.id) moved(touch);
  };
  listener.ended = letGo(listener.ended);
  listener.cancelled = letGo(listener.cancelled);
  return listener;
}

}  // namespace sb
