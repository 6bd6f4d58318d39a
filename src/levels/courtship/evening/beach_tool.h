#pragma once

#include "levels/courtship/evening/beach.h"
#include "toolkit/bar/game_ui_view.h"

namespace sb {

/// What one of the bar's tools does to the beach while it is dragged. The bar owns its tools, and their delayed steps
/// run on the bar, so none outlives them.
class BeachTool {
 public:
  BeachTool(GameUIView& bar, Beach beach) : bar_(bar), beach_(beach) {}
  virtual ~BeachTool() = default;

  /// Starts the drag and shows where the tool is needed.
  virtual void take(const Touch& touch) = 0;
  virtual void move(const Touch& touch) = 0;
  /// The finger has let go before the drag was ended for it.
  virtual void release() {}

 protected:
  GameUIView& bar() const { return bar_; }
  const Beach& beach() const { return beach_; }

 private:
  GameUIView& bar_;
  Beach beach_;
};

}  // namespace sb
