#pragma once

#include "engine/particle/particle_system.h"
#include "engine/widget/progress_bar.h"
#include "shell/view/base_view.h"

namespace sb {

/// The title screen. The title writes itself, the couple slides in and the start button drops into place; around them
/// stand the service buttons and the language bubble.
class HomeView : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
  void addServiceButtons();
  void addPlayTimeNotice();

  /// Starts the title after a pause.
  void addAnimate();
  /// Fills the title by one percent a frame.
  void update(float seconds) override;
  void movePenToFillEdge();
  void bringInCoupleAndButton();
  void finishTitle();

  void onStart();

  Weak<Node> startButton_;
  Weak<ProgressBar> title_;
  /// Carries the sparkles along the edge of the title as it fills.
  Weak<Node> pen_;
  Weak<ParticleSystem> penSparkles_;
};

}  // namespace sb
