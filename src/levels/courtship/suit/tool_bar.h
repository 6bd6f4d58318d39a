#pragma once

#include "toolkit/bar/game_ui_view.h"
#include "toolkit/gesture/dot_to_dot.h"

namespace sb {

class MUVGAMEXiFuView;

/// The tailor's six tools, used in order: tape, shears, chalk, shears again, needle and iron. It tells the level
/// "add_chizi" when the tape is in place and "zhizuo_end" when the suit is ironed.
class MUVGAMEXiFuUIView : public GameUIView {
 public:
  /// One more line has been chalked or cut; answers its number.
  int countLine() { return ++lineCount_; }
  /// The figure to be chalked or cut next; null after the last.
  DrawPointToPointWithThing* getOpenLine() const;

 protected:
  void onRun() override;
  void onToolTaken(const Touch& touch) override;
  void onToolMoved(const Touch& touch) override;
  void onToolReleased() override;

 private:
  MUVGAMEXiFuView& level() const;
  void startLineOrShake();
  void showIroningProgress();

  // Each is given the tool's working end, in the world.
  void moveTape(Vec2 tip);
  void moveOpeningShears(Vec2 tip);
  void moveChalk(Vec2 tip);
  void moveCuttingShears(Vec2 tip);
  void moveNeedle(Vec2 tip);
  void moveIron(Vec2 tip);

  void spreadCloth();
  void finishIroning();

  /// Lines chalked, and then, from 0 again, lines cut.
  int lineCount_ = 0;
};

}  // namespace sb
