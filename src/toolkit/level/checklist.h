#pragma once

#include <bitset>
#include <cstddef>
#include <utility>

namespace sb {

/// The steps of a level that may be done in any order. `Step` is an enumeration whose values run from 0 to Count - 1.
template <class Step, std::size_t Count>
class Checklist {
 public:
  void markDone(Step step) { done_.set(static_cast<std::size_t>(step)); }
  bool isDone(Step step) const { return done_.test(static_cast<std::size_t>(step)); }
  /// True once: the first time that it is asked with every step done.
  bool takeCompletion() { return done_.all() && !std::exchange(completionTaken_, true); }

 private:
  std::bitset<Count> done_;
  bool completionTaken_ = false;
};

}  // namespace sb
