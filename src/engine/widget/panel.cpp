/*
 * Turns the content rectangle into world space and draws the subtree clipped to it, or draws it
 * plainly when clipping is off.
 */
#include "engine/widget/panel.h"

#include "engine/render/renderer.h"

namespace sb {

void Panel::drawTree(Renderer& renderer, const DrawState& state) {
  if (!clipping_) return Node::drawTree(renderer, state);
  renderer.clipped(state.toWorld.apply(Rect::of(getContentSize())), [&] { Node::drawTree(renderer, state); });
}

}  // namespace sb
