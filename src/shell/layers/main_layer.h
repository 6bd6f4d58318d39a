#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "shell/singleton.h"

namespace sb {

// The children of the running scene that the back key looks for.
inline constexpr std::string_view kAppWallName = "app_view";
inline constexpr std::string_view kExitDialogName = "tuichu_view";

/// The lowest root layer. It holds the current screen, stands on top of the banner while one shows, and answers the
/// back key.
class MainLayer : public Node, public Singleton<MainLayer> {
 public:
  MainLayer();

  /// Adds a screen and makes it the current one; the one before is not removed. Null does nothing.
  void addUINode(const Ref<Node>& screen);
  /// The current screen, or null.
  Node* getUINode() const { return uiNode_; }
  void setUINode(Node* screen) { uiNode_ = screen; }

 private:
  static void onKeyReleased(Key key);

  Weak<Node> uiNode_;
};

}  // namespace sb
