#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// The champagne tower, whose twenty places are filled in order with the one glass of the level's list.
class MUVGAMEDessertJiuTaView : public BaseView {
 public:
  static constexpr std::string_view kName = "jiuta_view";

  void hintNextGlass();
  /// Fills the next place if the point is on it.
  void dropGlass(Vec2 point);
  bool isFull() const { return getNextGlass() == nullptr; }

 protected:
  void onRun() override;

 private:
  Node* getNextGlass() const;
  Node* getOutline(int place) const;

  int glassCount_ = 0;
};

}  // namespace sb
