#pragma once

#include "engine/scene/sprite.h"

namespace sb {

/// A new node that looks like the given one and stands at its position, without its children.
Ref<Node> addReaderDropView(const Node& node);

/// A new sprite that looks like the node with its children and grandchildren, which keep their names.
Ref<Sprite> makeLikeness(const Node& node);

}  // namespace sb
