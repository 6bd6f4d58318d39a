#pragma once

#include "shell/singleton.h"
#include "shell/view/sui_view.h"

namespace sb {

/// The dialog that asks the player for a rating.
class PingFenView : public SUIView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;

  Weak<Node> panel_;
};

/// Offers that dialog at every third visit of the map, until the player has once said yes.
class PingFenManager : public Singleton<PingFenManager> {
 public:
  /// Counts a visit; true when it opened the dialog.
  bool check_add_pingfen();

 private:
  int chuXianLevel_ = 0;
};

}  // namespace sb
