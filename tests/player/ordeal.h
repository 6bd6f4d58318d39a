#pragma once

#include "player/monkey.h"
#include "player/player.h"

namespace sb {

/// The monkey and the scripted player take turns on one screen. The player carries the screen on to its later steps,
/// and is pushed aside at any frame, with the tool in its hand or a line half read. Throws Stuck when the screen has
/// been left in a state that a child could not get out of.
class Ordeal {
 public:
  Ordeal(Player& player, Monkey& monkey) : game_(player.game()), player_(player), monkey_(monkey) {}

  /// Two visits. The first is broken off, under the fingers, by a change of screen. After the turns of the second, the
  /// button bar and the back key must answer and the player must finish the screen.
  void run(int scene);

 private:
  void enter(int scene);
  void takeTurns(int turns);
  void letPlayerHaveATurn();
  void letMonkeyHaveATurn();
  bool hasLeft() const;
  void tryBackKey();
  void closePhotoPopup();
  void tryButtonBar();
  void expectNoStrayLoops() const;

  Game& game_;
  Player& player_;
  Monkey& monkey_;
  int scene_ = 0;
  bool finished_ = false;
};

}  // namespace sb
