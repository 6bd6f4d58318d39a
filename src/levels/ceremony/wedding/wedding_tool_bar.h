#pragma once

#include "toolkit/bar/game_ui_view.h"

namespace sb {

/// The wedding's three tools: the kiss for the couple, the bottle for the wine tower and the bouquet for the bride's
/// hand. After a hit the bar plays that step and stays away until the next tool is due.
class MUVGAMEJieHunUIView : public GameUIView {
 public:
  enum Tool { kKiss = 1, kBottle, kBouquet };
  /// From the finger to the bottle's mouth, in fractions of its size.
  static constexpr Vec2 kBottleMouth{-0.75f, 0.75f};

 protected:
  void onRun() override;
  void onToolTaken(const Touch& touch) override;
  void onToolMoved(const Touch& touch) override;
  void onToolReleased() override;

 private:
  Node* findInHall(std::string_view name) const;
  /// Where the current tool is to go.
  Node* findTarget() const;
  bool isOnTarget(const Touch& touch) const;
  void tellTower(std::string_view word) const;

  void takeBottle(const Touch& touch);
  void kiss();
  void pour();
};

}  // namespace sb
