#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace sb::bake {

// Calls `work` with every index below `count`, on up to `threads` threads, and waits for all of them.
template <typename Work>
void inParallel(size_t count, size_t threads, const Work& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  while (workers.size() < threads && workers.size() < count) {
    workers.emplace_back([&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace sb::bake
