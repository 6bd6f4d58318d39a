#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "shell/singleton.h"

namespace sb {

/// The name of the floating copy of a drag.
inline constexpr std::string_view kDragCopyName = "drop_view";

/// The top root layer, for what is passing: drag copies, particles, hint hands and the curtain. It lies unscaled at
/// the window's origin and is emptied at every change of screen. While it holds a drag copy it swallows new touches.
class EffectLayer : public Node, public Singleton<EffectLayer> {
 public:
  EffectLayer();
};

}  // namespace sb
