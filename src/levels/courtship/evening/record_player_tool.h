#pragma once

#include "levels/courtship/evening/beach_tool.h"

namespace sb {

/// Carries the record player to its blinking place; the level takes over from there.
class RecordPlayerTool : public BeachTool {
 public:
  using BeachTool::BeachTool;

  void take(const Touch& touch) override;
  void move(const Touch& touch) override;
};

}  // namespace sb
