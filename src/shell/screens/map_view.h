#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// The town whose six buildings open the levels. The couple hops on the building last entered; a tap on a building, or
/// on its marker, zooms towards it and opens its level.
class MapView : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
  void addScenery();
  void blinkLights();
  void putCoupleOn(int building);
  /// Drifts the clouds.
  void update(float seconds) override;

  Node* markerAt(Vec2 point) const;
  Node* buildingAt(Vec2 point) const;
  void onSeleteScene(Node* chosen);

  Weak<Node> markers_;
  Weak<Node> buildings_;
  Weak<Node> clouds_;
  bool inputOpen_ = true;
};

}  // namespace sb
