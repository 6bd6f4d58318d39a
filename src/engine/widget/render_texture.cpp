/*
 * Draws nodes into one texture, which a private sprite shows and toImage() reads back. Captures
 * add up there until clear().
 */
#include "engine/widget/render_texture.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace sb {

RenderTexture::RenderTexture(Size size)
    : texture_(make<Texture>(static_cast<int>(size.width), static_cast<int>(size.height))),
      sprite_(make<Sprite>(texture_)) {}

void RenderTexture::capture(Node& node) {
  const Node* parent = node.getParent();
  // Starts from the parent's transform and otherwise default state, which is why fading and hiding
  // above the node have no effect.
  const DrawState placed{.toWorld = parent ? parent->getWorldTransform() : Affine{}};
  Renderer& renderer = Renderer::getInstance();
  renderer.drawInto(*texture_, texture_->size(), [&] { node.render(renderer, placed); });
}

void RenderTexture::clear() {
  Renderer::getInstance().clear(*texture_);
}

Image RenderTexture::toImage() const {
  return Renderer::getInstance().read(*texture_);
}

bool RenderTexture::savePng(const std::filesystem::path& file) const {
  if (!toImage().savePng(file)) return false;
  // Evicted only after a successful write, so that the next load of this path does not get the old
  // picture.
  TextureCache::getInstance().evict(file.native());
  return true;
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
  sprite_->render(renderer, state);
}

}  // namespace sb
