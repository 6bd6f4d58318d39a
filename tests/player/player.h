#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "player/hand.h"
#include "player/script.h"
#include "player/sight.h"

namespace sb {

/// Plays as a person does: it looks at the scene graph and sends touches, and never calls a level or sets its state.
/// It sits through curtains and videos, reads dialogues and closes dialogs by itself; the rest is up to the script of
/// the screen. Whatever it cannot do throws Stuck.
class Player : public Hand {
 public:
  explicit Player(Game& game);

  /// The scene id, or `kConsentScreen`.
  int currentScreen() const;
  /// Finishes the current screen, from wherever it stands.
  void play();
  /// Plays the current screen until the condition, which is asked between moves, holds.
  void playUntil(const std::function<bool()>& isReached);
  /// For a script whose end is ScriptSaysSo.
  void finish() { finished_ = true; }

  /// Taps the button bar's next button and waits for the new screen.
  void goNext();
  /// On the map: taps a building, from 1 to 6, and waits for its level.
  void enterBuilding(int building);
  /// Deals with the curtain, dialogs and story pages until the screen itself can be touched.
  void clearTheWay();
  /// Only the dialogs, such as the one that the back key opens.
  void closeDialogs();
  /// If the item is locked, taps it and sits through the video.
  void unlock(Node* item);

  /// From 0 to `count` - 1, following the seed. The game's own chance is left alone.
  int choose(int count);
  template <class T>
  T chooseFrom(const std::vector<T>& choices) {
    if (choices.empty()) throw Stuck("there is nothing to choose from");
    return choices[choose(static_cast<int>(choices.size()))];
  }

  /// Names the step that is being played, for the film and for the message when stuck. Repeats count once.
  void mark(std::string_view step);
  /// From now on each marked step leaves a numbered screenshot in the folder.
  void film(std::filesystem::path folder) { film_ = std::move(folder); }

 private:
  void run(const std::function<bool()>& isReached);
  bool isOver(const Script::Definition& script) const;

  std::mt19937 chance_;
  bool finished_ = false;
  std::string step_;
  std::filesystem::path film_;
  int stills_ = 0;
};

}  // namespace sb
