#pragma once

#include "engine/scene/node.h"
#include "shell/router/scene_id.h"
#include "shell/singleton.h"
#include "shell/view/canvas.h"

namespace sb {

/// The tag of the typewriter's tick on the running scene. The router stops it with the screen whose text it types.
inline constexpr int kTypewriterActionTag = 1234;

/// The router between screens, and the scale factors by which a design size is fitted to the window.
class ScreenManager : public Singleton<ScreenManager> {
 public:
  /// Covers the window.
  static float getScreenBigScale(Size design = kDesignSize);
  /// Fits inside the window.
  static float getScreenSmallScale(Size design = kDesignSize);
  static float getScreenFullScaleX(float designWidth = kDesignSize.width);
  static float getScreenFullScaleY(float designHeight = kDesignSize.height);
  /// Both of those: stretches the design over the window.
  static Vec2 getScreenStretch(Size design);

  /// The node's scale multiplied by that of all its ancestors.
  static float getScreenNodeScaleX(const Node* node);
  static float getScreenNodeScaleY(const Node* node);
  /// Whether every ancestor is visible; the node itself is not looked at.
  static bool getScreenNodeVisible(const Node* node);

  /// Replaces the screen: at once, or under the curtain, where the old one goes at 0.6 s and the new one comes at
  /// 1.5 s. A change that is still under way is dropped.
  void changeScene(CURRENTSCENE scene, bool withLoading);

  /// The unsafe strip at the top of the window, as of the last change.
  float topInset = 0;
  /// The screen that is shown or, from the start of a change, on its way.
  CURRENTSCENE currentScene = CURRENTSCENE::None;

 private:
  void changeUnderCurtain();
  /// Builds the screen of `currentScene`.
  void loadingCallBack();

  /// The screen of `currentScene` has been built; until then the one before it may still be shown.
  bool arrived_ = false;
};

}  // namespace sb
