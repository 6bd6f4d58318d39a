#pragma once

#include "shell/view/sui_view.h"

namespace sb {

/// The badge on a locked item, which invites the player to watch a video.
class RewardVideoLockView : public BaseView {
 public:
  void addLockPng();
};

/// The spinner that keeps every touch from the game until the phone reports the end of a video.
class RewardVideoLoadingView : public SUIView {
 public:
  bool onTouchBegan(const Touch& /*touch*/) override { return true; }

 private:
  void onRun() override;
};

}  // namespace sb
