#pragma once

#include <memory>
#include <vector>

#include "levels/courtship/evening/beach_tool.h"

namespace sb {

/// The evening's tool bar: tongs, shovel, candles, rockets, lighter and record player. It sends the level "yanhua_add"
/// when the rockets stand, "dianhuo_add" when all is lit and "liushengji_da_add" when the record player is down.
class MUVGAMECourtshipUIView : public GameUIView {
 public:
  explicit MUVGAMECourtshipUIView(Beach beach);

  void onRun() override;

 protected:
  void onToolTaken(const Touch& touch) override { currentTool().take(touch); }
  void onToolMoved(const Touch& touch) override;
  void onToolReleased() override { currentTool().release(); }
  float getRewardDelay() const override;

 private:
  BeachTool& currentTool() const { return *tools_.at(getCurrentTool() - 1); }

  /// In the order of their buttons' tags.
  std::vector<std::unique_ptr<BeachTool>> tools_;
};

}  // namespace sb
