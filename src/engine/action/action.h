#pragma once

#include <memory>

#include "engine/action/ease.h"

namespace sb {

class Node;

/// What a running action works on. `stopped` turns true when a call inside the action stops it.
struct ActionTarget {
  Node& node;
  const bool& stopped;
};

/// The working part of an action: a function of the time since its start. Only new kinds of action derive from this.
class ActionStep {
 public:
  /// Durations are written as floats and frames are 1/60 s, so sums of the two only nearly meet.
  static constexpr double kTimeTolerance = 1e-5;

  virtual ~ActionStep() = default;
  virtual std::unique_ptr<ActionStep> clone() const = 0;
  /// In seconds; infinite for an endless action.
  virtual double duration() const = 0;
  /// Takes the node as it is now for the starting point. Called again for each repeat.
  virtual void start(Node& node) = 0;
  /// The last call passes exactly `duration()`; an overshooting ease may leave the range before that.
  virtual void seek(ActionTarget target, double seconds) = 0;
};

/// Gives a step its `clone`.
template <class Self>
class CopyableStep : public ActionStep {
 public:
  std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

/// A change over time, as a value: it can be copied, composed with others (see actions.h) and run on any node.
class Action {
 public:
  explicit Action(std::unique_ptr<ActionStep> step) : step_(std::move(step)) {}
  Action(const Action& other) : step_(other.step_->clone()) {}
  Action(Action&&) noexcept = default;
  Action& operator=(Action other) noexcept {
    step_ = std::move(other.step_);
    return *this;
  }

  /// The same change in the same time, paced by the curve.
  [[nodiscard]] Action eased(Ease ease) const;

  ActionStep* operator->() const { return step_.get(); }

 private:
  std::unique_ptr<ActionStep> step_;
};

}  // namespace sb
