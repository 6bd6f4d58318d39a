#pragma once

#include <string>

#include "engine/scene/node.h"
#include "shell/view/canvas.h"

namespace sb {

/// Where in the window a loaded scene file is put.
enum class ALIGNTYPE {
  Origin = 1,  ///< at (0, 0), with the file's own anchor
  Center = 2,
  BottomLeft = 3,
  TopLeft = 4,
  Left = 5,
  Top = 6,
  BottomRight = 7,
  TopRight = 8,
  Right = 9,
  Bottom = 10,
};

/// How a loaded scene file is scaled from its design size to the window.
enum class SCALETYPE {
  None = 1,
  Cover = 2,
  Contain = 3,
  Stretch = 4,
  FitWidth = 5,
  FitHeight = 6,
};

/// Turns a scene file into a node that fits the real window. A file that cannot be loaded gives null.
class ReaderManager {
 public:
  static Ref<Node> getNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale,
                                     Size design = kDesignSize);
  /// The same, with the file's whole timeline playing on the node.
  static Ref<Node> getActionNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale, bool loop,
                                           Size design = kDesignSize);
  static Ref<Node> getActionNodeFromStudioWithTimeSpeed(const std::string& path, ALIGNTYPE align, SCALETYPE scale,
                                                        float speed, bool loop, Size design = kDesignSize);
};

}  // namespace sb
