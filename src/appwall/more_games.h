#pragma once

#include "shell/view/base_view.h"
#include "toolkit/drag/one_finger.h"

namespace sb {

/// The home screen's button that opens the app wall. It slides in after a second and lets three apps pop out of it.
class MoreGamesView : public BaseView {
 public:
  MoreGamesView() { setTouchListener(finger_.guard(*getTouchListener())); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  void onRun() override;
  /// Starts the changing picture in the button, and the sparkle that runs round it.
  void addAction();

 private:
  void slideInWithIcons();
  Node* button() const { return getUINode()->getChildByName("moregames"); }

  OneFinger finger_;
};

/// The same button on the button bar: smaller, and without the apps.
class MoreGamesBtnView : public MoreGamesView {
 protected:
  void onRun() override;
};

}  // namespace sb
