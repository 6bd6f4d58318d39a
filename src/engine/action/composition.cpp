/*
 * Builds actions out of other actions: one after another, side by side, repeated, or with their
 * time bent by an ease. A run is one `start` followed by `seek` calls that carry the seconds since
 * that start, and a step turns these into the local time of its children. In a row or a repeat, a
 * child that is over is sought to exactly its own duration before the next start, so a long frame
 * skips no end. Progress lives in the steps themselves, and `start` resets it.
 */
#include <algorithm>
#include <limits>

#include "engine/action/actions.h"

namespace sb {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

// Added durations carry rounding errors, so a time just short of the end counts as the end. An
// infinite end is not reached by any finite time.
bool reaches(double seconds, double end) {
  return seconds >= end - ActionStep::kTimeTolerance;
}

class Sequence final : public CopyableStep<Sequence> {
 public:
  explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {
    for (const Action& action : actions_) duration_ += action->duration();
  }

  double duration() const override { return duration_; }

  void start(Node& node) override {
    current_ = 0;
    currentStart_ = 0;
    if (!actions_.empty()) actions_.front()->start(node);
  }

  void seek(ActionTarget target, double seconds) override {
    if (actions_.empty()) return;
    // One call may pass several children. With durations 1, 1 and 2, a seek to 2.5 ends the first
    // two, moves `currentStart_` to 2 and seeks the third to 0.5. The last child is not ended
    // here, so it can follow an ease past its end and back.
    while (current_ + 1 < actions_.size() && reaches(seconds - currentStart_, actions_[current_]->duration())) {
      const Action& ending = actions_[current_];
      ending->seek(target, ending->duration());
      // Once the run is stopped, the next child must not be started.
      if (target.stopped) return;
      currentStart_ += ending->duration();
      actions_[++current_]->start(target.node);
    }
    const Action& running = actions_[current_];
    // The subtraction can miss the child's end by a rounding error, so the exact end of the whole
    // is passed on as the exact end of the child.
    running->seek(target, seconds == duration_ ? running->duration() : seconds - currentStart_);
  }

 private:
  std::vector<Action> actions_;
  double duration_ = 0;
  std::size_t current_ = 0;
  double currentStart_ = 0;
};

class Spawn final : public CopyableStep<Spawn> {
 public:
  explicit Spawn(std::vector<Action> actions) {
    for (Action& action : actions) {
      // Read before the action is moved into its branch.
      duration_ = std::max(duration_, action->duration());
      branches_.push_back({std::move(action)});
    }
  }

  double duration() const override { return duration_; }

  void start(Node& node) override {
    for (Branch& branch : branches_) {
      branch.ended = false;
      branch.action->start(node);
    }
  }

  void seek(ActionTarget target, double seconds) override {
    for (Branch& branch : branches_) {
      if (branch.ended || target.stopped) continue;
      // The longest branches end only with the whole, so that they can follow an ease past its end and back.
      const double own = branch.action->duration();
      // With durations 1 and 3, a seek to 1.2 seeks the first branch to exactly 1 and the second
      // to 1.2. The first then gets no more calls until the next `start`, even if the time runs
      // back.
      branch.ended = own < duration_ && reaches(seconds, own);
      branch.action->seek(target, branch.ended ? own : seconds);
    }
  }

 private:
  struct Branch {
    Action action;
    bool ended = false;
  };

  std::vector<Branch> branches_;
  double duration_ = 0;
};

class Repeat final : public CopyableStep<Repeat> {
 public:
  Repeat(double times, Action action) : times_(times), action_(std::move(action)) {}

  // Infinity times a duration of 0 would be NaN, so the endless case is answered without
  // multiplying.
  double duration() const override { return times_ == kForever ? kForever : times_ * action_->duration(); }

  void start(Node& node) override {
    done_ = 0;
    action_->start(node);
  }

  void seek(ActionTarget target, double seconds) override {
    const double round = action_->duration();
    // A long frame may finish several rounds. With rounds of 2 seconds, a seek to 4.5 ends two of
    // them and leaves the third at 0.5.
    while (done_ < times_ && reaches(seconds, (done_ + 1) * round)) {
      action_->seek(target, round);
      // After the last round the action is not started again, so it stays at its end.
      if (target.stopped || ++done_ == times_) return;
      action_->start(target.node);
      // An endless repeat of something instant runs once a frame.
      if (round == 0 && times_ == kForever) return;
    }
    // The first round takes the seconds as they are, because for an endless action 0 * infinity
    // would be NaN.
    if (done_ < times_) action_->seek(target, done_ == 0 ? seconds : seconds - done_ * round);
  }

 private:
  double times_;
  Action action_;
  double done_ = 0;
};

class Eased final : public CopyableStep<Eased> {
 public:
  Eased(Action action, Ease ease) : action_(std::move(action)), ease_(ease) {}

  double duration() const override { return action_->duration(); }
  void start(Node& node) override { action_->start(node); }

  void seek(ActionTarget target, double seconds) override {
    const double whole = duration();
    // Only times before the end are bent, so the action still gets its exact duration at the end.
    // An instant or endless action has no share of time to compute. Halfway through 2 seconds, a
    // curve value of 0.25 seeks the action to 0.5.
    const bool underWay = whole > 0 && whole != kForever && seconds < whole;
    action_->seek(target, underWay ? whole * ease_(static_cast<float>(seconds / whole)) : seconds);
  }

 private:
  Action action_;
  Ease ease_;
};

}  // namespace

Action Action::eased(Ease ease) const {
  return Action(std::make_unique<Eased>(*this, ease));
}

Action sequence(std::vector<Action> actions) {
  return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action spawn(std::vector<Action> actions) {
  return Action(std::make_unique<Spawn>(std::move(actions)));
}

Action repeat(int times, Action action) {
  // A negative count becomes 0, and then the action is started but never sought.
  return Action(std::make_unique<Repeat>(std::max(times, 0), std::move(action)));
}

Action repeatForever(Action action) {
  return Action(std::make_unique<Repeat>(kForever, std::move(action)));
}

}  // namespace sb
