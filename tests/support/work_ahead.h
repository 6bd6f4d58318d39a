#pragma once

#include <future>

#include "engine/core/ahead.h"

namespace sb {

/// The thread that works ahead takes its work in order, so when this returns, all that it was given before has been
/// done or dropped.
inline void waitForWorkAhead() {
  std::promise<void> reached;
  queueAhead([&] { reached.set_value(); });
  reached.get_future().wait();
}

}  // namespace sb
