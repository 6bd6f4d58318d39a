#pragma once

#include "levels/courtship/evening/beach_tool.h"

namespace sb {

/// Fills the pits. While one is being filled, an animation stands in for the shovel in hand.
class Shovel : public BeachTool {
 public:
  using BeachTool::BeachTool;

  void take(const Touch& touch) override;
  void move(const Touch& touch) override;
  void release() override;

 private:
  void levelSand(Node& pit);
  void shovelInto(const Node& pit);
};

}  // namespace sb
