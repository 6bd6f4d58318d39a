#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace sb {

/// Hands work to the one thread of the process that works ahead of need, which takes it in the order given.
void queueAhead(std::function<void()> work);

/// A result worked out ahead of need on the thread that works ahead. Whoever needs it before that thread has begun on
/// it works it out there and then, so nobody waits behind the queue; once begun, it is waited for. The work must not
/// touch what the asking thread may change meanwhile.
template <class Result>
class Ahead {
 public:
  explicit Ahead(std::function<Result()> work) : state_(std::make_shared<State>(std::move(work))) {
    // Dropped unbegun, the work is not done at all.
    queueAhead([weak = std::weak_ptr(state_)] {
      if (const std::shared_ptr<State> state = weak.lock()) state->run();
    });
  }

  /// Once only.
  Result take() { return state_->take(); }

 private:
  struct State {
    explicit State(std::function<Result()> work) : work(std::move(work)) {}

    bool begin() {
      const std::scoped_lock held(lock);
      return !std::exchange(begun, true);
    }

    void run() {
      if (!begin()) return;
      Result made = work();
      const std::scoped_lock held(lock);
      result = std::move(made);
      done.notify_all();
    }

    Result take() {
      if (begin()) return work();
      std::unique_lock held(lock);
      done.wait(held, [this] { return result.has_value(); });
      return std::move(*result);
    }

    std::function<Result()> work;
    std::mutex lock;
    std::condition_variable done;
    bool begun = false;
    std::optional<Result> result;
  };

  std::shared_ptr<State> state_;
};

}  // namespace sb
