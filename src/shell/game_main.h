#pragma once

#include <cstdint>
#include <optional>

namespace sb {

/// Sets the stage, once per launch: the one scene of the whole run, the stored settings, the four root layers and
/// the banner's backdrop.
class GameMain {
 public:
  /// Without a seed, chance starts from the clock.
  static void onRun(std::optional<std::uint32_t> seed);
};

}  // namespace sb
