#pragma once

#include <functional>
#include <map>

#include "engine/scene/node.h"
#include "shell/router/scene_id.h"

namespace sb {

/// Builds a view that is ready to be added.
using ViewFactory = std::function<Ref<Node>()>;

/// Everything that the shell opens or calls but that lives above it. The application fills the table before the
/// launch; the shell passes over an entry that is empty.
struct Hooks {
  /// The levels. The router knows the logo, the home screen and the map by itself.
  std::map<CURRENTSCENE, ViewFactory> screens;

  /// Keeps the finished look of a screen that is being left: picture 0 is the makeup level's face, 1 the gown.
  std::function<void(Node& screen, int picture)> captureLook;
  ViewFactory screenshotPopup;

  ViewFactory exitDialog;
  ViewFactory homeMoreGames;
  ViewFactory barMoreGames;
  /// Is handed the running scene's child named `kAppWallName`.
  std::function<void(Node& wall)> closeAppWall;
  /// Called when the phone has named its installed apps.
  std::function<void()> requestAppLists;
  /// Whether the web service recommends this game; taken as true when empty.
  std::function<bool()> isSelfRecommended;
};

Hooks& hooks();

/// The factory's view, or null for an empty entry.
inline Ref<Node> buildView(const ViewFactory& factory) {
  return factory ? factory() : nullptr;
}

}  // namespace sb
