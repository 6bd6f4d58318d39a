#pragma once

#include "toolkit/bar/game_ui_view.h"

namespace sb {

/// The steps of the cake, which are also the tags of their tools.
enum class CakeStep { Icing = 1, Piping, Cream, Fruit, Topper };

/// The cake popup's five tools. Bringing one to the cake opens that step's choices; the board makes room while the
/// bar is out.
class MUVGAMEDessertDanGaoUIView : public GameUIView {
 public:
  void ShowUI() override;
  void HideUI() override;
  void ShowUIEnd() override;

  CakeStep getStep() const { return static_cast<CakeStep>(getCurrentTool()); }

 protected:
  void onRun() override;
  void onToolTaken(const Touch& touch) override;
  void onToolMoved(const Touch& touch) override;
  void onToolReleased() override;

 private:
  Node* getTarget() const;
  void moveBoardTo(float x);
};

}  // namespace sb
