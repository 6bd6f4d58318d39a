#include "toolkit/drag/likeness.h"

#include "engine/widget/progress_bar.h"
#include "engine/widget/render_texture.h"
#include "engine/widget/text.h"

namespace sb {
namespace {

/// A progress bar shows the same share of its picture, in the same direction.
Ref<Sprite> makeBlankLike(const Node& node) {
  const auto* bar = dynamic_cast<const ProgressBar*>(&node);
  if (!bar) return make<Sprite>();
  auto copy = make<ProgressBar>();
  copy->setPercent(bar->getPercent());
  copy->setFrom(bar->getFrom());
  copy->setRotation(bar->getRotation());
  return copy;
}

// Works for any node: one that is not a sprite gives a blank sprite of the same size, so
// makeLikeness always has a sprite to return.
Ref<Sprite> copyPicture(const Node& node) {
  Ref<Sprite> copy = makeBlankLike(node);
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    copy->setPictureOf(*sprite);
    copy->setFlippedX(sprite->isFlippedX());
    copy->setFlippedY(sprite->isFlippedY());
  }
  // Set after the picture, so that the node's own size is the one that remains.
  copy->setContentSize(node.getContentSize());
  return copy;
}

/// Null for a node that draws nothing.
Ref<Node> copyContent(const Node& node) {
  if (const auto* canvas = dynamic_cast<const RenderTexture*>(&node)) {
    // The canvas is read out into a new texture, so later painting on it does not show in the
    // copy. The anchor comes from the sprite inside the canvas, which is what displays the
    // picture.
    auto still = make<Sprite>(make<Texture>(canvas->toImage()));
    still->setAnchor(canvas->getSprite()->getAnchor());
    return still;
  }
  Ref<Node> copy;
  if (const auto* text = dynamic_cast<const Text*>(&node)) {
    copy = make<Text>(text->getString(), text->getStyle(), text->getBox());
  } else if (dynamic_cast<const Sprite*>(&node)) {
    copy = copyPicture(node);
  }
  if (copy) copy->setAnchor(node.getAnchor());
  return copy;
}

}  // namespace

Ref<Node> addReaderDropView(const Node& node) {
  Ref<Node> copy = copyContent(node);
  if (copy) {
    copy->setVisible(node.isVisible());
    copy->setOpacity(node.getOpacity());
    copy->setScale(node.getScale());
  } else {
    // A node that draws nothing still gets a placeholder with its anchor, size and position,
    // because its children are placed relative to it.
    copy = make<Node>();
    copy->setAnchor(node.getAnchor());
    copy->setContentSize(node.getContentSize());
  }
  copy->setPosition(node.getPosition());
  return copy;
}

Ref<Sprite> makeLikeness(const Node& node) {
  Ref<Sprite> likeness = copyPicture(node);
  likeness->setScale(node.getScale());
  for (const Ref<Node>& child : node.getChildren()) {
    Node* copy = likeness->addChild(addReaderDropView(*child), child->getZ());
    copy->setName(child->getName());
    // Repeated here for the placeholders, which addReaderDropView leaves visible and opaque. A
    // hidden group would otherwise show its children in the copy.
    copy->setVisible(child->isVisible());
    copy->setOpacity(child->getOpacity());
    // The still picture already holds what the canvas shows, so its children are not copied again.
    if (dynamic_cast<const RenderTexture*>(child.get())) continue;
    for (const Ref<Node>& grandchild : child->getChildren()) {
      copy->addChild(addReaderDropView(*grandchild))->setName(grandchild->getName());
    }
  }
  return likeness;
}

}  // namespace sb
