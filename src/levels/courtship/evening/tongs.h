#pragma once

#include "levels/courtship/evening/beach_tool.h"

namespace sb {

/// Picks the crabs up, one at a time, and drops them into a bin that comes with the first and leaves with the last.
class Tongs : public BeachTool {
 public:
  using BeachTool::BeachTool;

  void take(const Touch& touch) override;
  void move(const Touch& touch) override;
  void release() override;

 private:
  Node* getHeldCrab() const;
  void pickUp(Node& crab);
  void bringBin();
  void dropIntoBin();
  void dismissBin();
};

}  // namespace sb
