#pragma once

#include "toolkit/bar/game_ui_view.h"

namespace sb {

class MUVGAMEShouPengHuaView;

/// The bouquet level's tools: the flowers, which open the list; the scissors, which cut the thorns and then the
/// leaves; and the wire, which is laid on the stems for the swipe that winds it.
class MUVGAMEShouPengHuaUIView : public GameUIView {
 public:
  enum Tool { kFlowers = 1, kScissors, kWire };

  /// From the finger to where the blades meet, in fractions of the scissors' size.
  static constexpr Vec2 kBlades{-0.43f, 0.5f};

 protected:
  void onRun() override;
  void onToolTaken(const Touch& touch) override;
  void onToolMoved(const Touch& touch) override;

 private:
  MUVGAMEShouPengHuaView& getLevel() const;

  void takeFlowers(const Touch& touch);
  void takeScissors(const Touch& touch);
  void takeWire(const Touch& touch);
  void moveScissors(const Touch& touch);
  void moveWire(const Touch& touch);

  Node* findCutTarget() const;
  void startCut();
  void endCut();

  /// How many cuts are finished.
  int cutStage_ = 0;
};

}  // namespace sb
