#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "levels/courtship/evening/beach_tool.h"

namespace sb {

/// Sets out candles or rockets: their places show as ghosts, and each turns solid when the tool passes over it.
class RowFiller : public BeachTool {
 public:
  struct Kind {
    const char* picture;
    BeachRows rows;
    /// The diameters within which a place is hit.
    float backReach;
    float frontReach;
  };

  /// `done` is called, with the drag ended, when the last place has been filled.
  RowFiller(GameUIView& bar, Beach beach, const Kind& kind, std::function<void()> done)
      : BeachTool(bar, beach), kind_(kind), done_(std::move(done)) {}

  void take(const Touch& touch) override;
  void move(const Touch& touch) override;
  void release() override;

 private:
  /// Answers whether any place was filled.
  bool fillRow(std::string_view row, Vec2 point, float reach);

  Kind kind_;
  std::function<void()> done_;
};

}  // namespace sb
