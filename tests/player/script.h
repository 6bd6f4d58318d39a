#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace sb {

class Player;

/// The key of the consent dialog, which has no scene id.
inline constexpr int kConsentScreen = 0;

/// How one screen is played. A file in scripts/ adds its script to the table with a constant:
///
///     const Script kBouquet({.scene = 11, .move = playBouquet});
class Script {
 public:
  enum class End { CompletionBurst, ScreenLeft, ScriptSaysSo };

  struct Definition {
    int scene;
    /// Looks at the screen and does the next thing that it asks for, or nothing if it asks for nothing yet. It is
    /// called again and again, and must work from any state that a child can leave the screen in.
    std::function<void(Player&)> move;
    /// With ScriptSaysSo, `move` calls `Player::finish`.
    End end = End::CompletionBurst;
    /// Looping sounds that belong to the finished screen and stop only when it is left.
    std::vector<std::string_view> finalLoops = {};
  };

  explicit Script(Definition definition);

  /// Null when the scene has none.
  static const Definition* find(int scene);
};

}  // namespace sb
