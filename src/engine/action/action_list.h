#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/action/action.h"

namespace sb {

/// The actions running on one node. They may be added and stopped at any time, even by one of their own calls.
class ActionList {
 public:
  void add(Action action, std::optional<int> tag);
  void stop(int tag);
  void stopAll();
  bool isRunning(int tag) const;
  bool isRunning() const;

  /// Drops what has ended and readies the rest for `advance`; answers whether any is left. Actions added later wait
  /// for the next frame, so their timing does not depend on which node is served first.
  bool beginFrame();
  void advance(Node& node, double seconds);

 private:
  struct Running {
    Action action;
    std::optional<int> tag;
    std::optional<double> elapsed = std::nullopt;
    bool ended = false;
  };

  // Each on the heap, so that it stays in place when one of its calls adds another.
  std::vector<std::unique_ptr<Running>> running_;
  std::size_t ready_ = 0;
};

}  // namespace sb
