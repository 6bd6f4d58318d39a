#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// The macaron tower. Its seven layers are painted with macarons from the level's list, from the bottom up, and each
/// is confirmed with OK; an ornament and a last OK finish it.
class MUVGAMEDessertMaKaLongView : public BaseView {
 public:
  static constexpr std::string_view kName = "makalong_view";

  /// Puts the macaron in every cell of the current layer that is near the point.
  void dropMacaron(int number, Vec2 point);

  /// Shows where the ornament goes, in place of the chosen one.
  void hintOrnament(int number);
  /// Chooses the ornament if the point is on its place, and answers whether it is.
  bool dropOrnament(int number, Vec2 point);
  void chooseOrnament(int number);
  /// Leaves the top bare while none has been chosen.
  void showChosenOrnament() { showOnlyOrnament(ornament_); }

  bool onTouchBegan(const Touch& touch) override;

 protected:
  void onRun() override;

 private:
  static constexpr int kNoOrnament = 0;

  /// The cells of the layer that is being filled; none once all are confirmed.
  std::vector<Ref<Node>> getCells() const;
  Node* getOrnament(int number) const;
  Node* getOkButton() const;
  /// The empty cells of the current layer blink.
  void tishi();
  void fillCell(Node& cell, int number);
  void offerOkIfLayerIsFull();
  void confirmLayer();
  void showOnlyOrnament(int number);

  int layerCount_ = 0;
  int ornament_ = kNoOrnament;
};

}  // namespace sb
