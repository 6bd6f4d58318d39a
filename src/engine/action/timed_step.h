#pragma once

#include <algorithm>

#include "engine/action/action.h"

namespace sb {

/// Base of the steps that take a fixed time and only need to know how far they are.
template <class Self>
class TimedStep : public CopyableStep<Self> {
 public:
  explicit TimedStep(float seconds) : seconds_(std::max(seconds, 0.0f)) {}

  double duration() const final { return seconds_; }
  void seek(ActionTarget target, double seconds) final {
    static_cast<Self*>(this)->apply(target.node, seconds_ > 0 ? static_cast<float>(seconds / seconds_) : 1.0f);
  }

 private:
  double seconds_;
};

/// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
T blend(T from, T to, float progress) {
  return from * (1 - progress) + to * progress;
}

}  // namespace sb
