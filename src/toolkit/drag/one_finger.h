#pragma once

#include <optional>

#include "engine/input/touch.h"

namespace sb {

/// Makes a view deaf to further fingers while it holds one. They are swallowed, so that they cannot start something
/// behind a gesture that is under way.
class OneFinger {
 public:
  /// The listener to use in place of the given one, for as long as this object lives.
  TouchListener guard(TouchListener listener);
  /// For a view that leaves the stage, and so will not hear its finger end.
  void forget() { held_.reset(); }

 private:
  std::optional<int> held_;
};

}  // namespace sb
