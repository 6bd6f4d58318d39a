#include "engine/core/ahead.h"

#include <deque>
#include <thread>

namespace sb {
namespace {

/// Lives as long as the process, so that its thread never outlives what it works on.
class WorkerAhead {
 public:
  WorkerAhead() : thread_([this] { serve(); }) { thread_.detach(); }

  void queue(std::function<void()> work) {
    {
      const std::scoped_lock held(lock_);
      queue_.push_back(std::move(work));
    }
    waiting_.notify_one();
  }

 private:
  [[noreturn]] void serve() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock held(lock_);
        waiting_.wait(held, [this] { return !queue_.empty(); });
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      work();
    }
  }

  std::mutex lock_;
  std::condition_variable waiting_;
  std::deque<std::function<void()>> queue_;
  std::thread thread_;
};

}  // namespace

void queueAhead(std::function<void()> work) {
  static auto* const worker = new WorkerAhead;
  worker->queue(std::move(work));
}

}  // namespace sb
