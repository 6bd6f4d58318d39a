#pragma once

#include "levels/courtship/evening/beach_tool.h"

namespace sb {

/// Lights the candles and the rockets' fuses. The couple fade away while it is in hand, as they hide some of them.
class Lighter : public BeachTool {
 public:
  using BeachTool::BeachTool;

  void take(const Touch& touch) override;
  void move(const Touch& touch) override;
  void release() override;

 private:
  /// The wicks and rockets that are still to be lit.
  std::vector<Node*> findUnlit() const;
  /// A candle without a wick can never be lit, so it keeps the work from being done.
  bool isAllLit() const;
  void lightCandles(Vec2 flame);
  void lightRockets(Vec2 flame);
};

}  // namespace sb
