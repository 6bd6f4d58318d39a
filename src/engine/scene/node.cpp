/*
 * Keeps a tree of nodes and carries stage changes, transforms and drawing through it. A parent
 * owns its children by reference, while a child knows its parent by a plain pointer, so both sides
 * must change together. Child lists stay sorted by z, which drawing relies on. Entering the stage
 * runs from parent to children and leaving it from children to parent; the hooks called on the way
 * may alter the tree, so those walks use copies and check each child again.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace sb {
namespace {

int nodesAlive = 0;

}  // namespace

Node::Node() {
  ++nodesAlive;
}

Node::~Node() {
  // A child that is referenced elsewhere outlives this node and must not keep a dangling parent
  // pointer.
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
  --nodesAlive;
}

int Node::countAlive() {
  return nodesAlive;
}

void Node::attach(const Ref<Node>& child, int z) {
  if (!child) return;
  const Ref<Node> held = child;  // `child` may be an entry of the old parent's list
  held->removeFromParent();
  held->parent_ = this;
  held->z_ = z;
  insertByZ(held);
  if (onStage_) held->enterStage();
}

void Node::insertByZ(Ref<Node> child) {
  // The upper bound places a newcomer after its equals: z 0 joining 0, 0, 1 lands third.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const Ref<Node>& each) { return each->z_; });
  children_.insert(place, std::move(child));
}

Ref<Node> Node::takeOut(const Node* child) {
  // The child must be in the list, because the result is dereferenced unchecked.
  const auto place = std::ranges::find(children_, child, &Ref<Node>::get);
  Ref<Node> taken = std::move(*place);
  children_.erase(place);
  return taken;
}

void Node::removeFromParent() {
  if (!parent_) return;
  // The parent's list may hold the last reference; without this one, takeOut() could destroy the
  // node while this method still runs.
  keepUntilFrameEnd(Ref<Object>(this));
  exitStage();
  forEachBackToFront([](Node& node) {
    node.stopAllActions();
    node.unscheduleUpdate();
  });
  // An `onExit` may have removed the node already.
  if (parent_) std::exchange(parent_, nullptr)->takeOut(this);
}

void Node::removeAllChildren() {
  for (const Ref<Node>& child : copyChildren()) {
    if (child->parent_ == this) child->removeFromParent();
  }
}

void Node::removeChildByName(std::string_view name) {
  if (Node* child = getChildByName(name)) child->removeFromParent();
}

Node* Node::getChildByName(std::string_view name) const {
  const auto found = std::ranges::find_if(children_, [name](const Ref<Node>& child) { return child->name_ == name; });
  return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const {
  const auto found = std::ranges::find_if(children_, [tag](const Ref<Node>& child) { return child->tag_ == tag; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
  // The new z is stored before the reinsertion, which sorts by it. An unchanged z leaves the
  // node's place among its equals alone.
  if (z == std::exchange(z_, z) || !parent_) return;
  parent_->insertByZ(parent_->takeOut(this));
}

void Node::enterStage() {
  // Set before onEnter(), so a child attached there enters at once, and the loop below then finds
  // it already on stage.
  if (std::exchange(onStage_, true)) return;
  onEnter();
  for (const Ref<Node>& child : copyChildren()) {
    // An earlier onEnter() may have taken this node off the stage or moved the child elsewhere.
    if (onStage_ && child->parent_ == this) child->enterStage();
  }
}

void Node::exitStage() {
  if (!std::exchange(onStage_, false)) return;
  for (const Ref<Node>& child : copyChildren()) {
    if (child->parent_ == this) child->exitStage();
  }
  onExit();
}

Affine Node::getTransform() const {
  // A point is skewed first, then scaled, then turned.
  Affine transform{{scale_.x, 0}, {0, scale_.y}};
  if (skew_ != Vec2{0, 0}) {
    transform = transform * Affine{{1, std::tan(glm::radians(skew_.y))}, {std::tan(glm::radians(skew_.x)), 1}};
  }
  if (rotation_ != 0) {
    const float sine = std::sin(glm::radians(rotation_));
    const float cosine = std::cos(glm::radians(rotation_));
    // With y pointing up, this turns clockwise: at 90 degrees the x axis becomes (0, -1).
    transform = Affine{{cosine, -sine}, {sine, cosine}} * transform;
  }
  // Puts the anchor on the position: for content 100x50, anchor (0.5, 0.5), scale 2 and position
  // (300, 200), the origin is (200, 150).
  transform.origin = position_ - transform.apply(contentSize_.at(anchor_));
  return transform;
}

Affine Node::getWorldTransform() const {
  return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

std::optional<Vec2> Node::tryToLocal(Vec2 world) const {
  const std::optional<Affine> fromWorld = getWorldTransform().inverse();
  if (!fromWorld) return std::nullopt;
  return fromWorld->apply(world);
}

bool Node::boxContains(Vec2 world) const {
  // The bounding box lies in the parent's space, so the point is taken there and not into the
  // node's own.
  const std::optional<Vec2> point = parent_ ? parent_->tryToLocal(world) : world;
  return point && getBoundingBox().contains(*point);
}

void Node::setOpacity(int opacity) {
  opacity_ = std::clamp(opacity, 0, kOpaque);
}

void Node::render(Renderer& renderer, const DrawState& parent) {
  if (!visible_ || opacity_ == 0) return;
  const float opacity = parent.opacity * static_cast<float>(opacity_) / kOpaque;
  drawTree(renderer, {parent.toWorld * getTransform(), opacity, parent.tint * color_});
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(renderer, state);
  draw(renderer, state);
  for (; child != children_.end(); ++child) (*child)->render(renderer, state);
}

void Node::setTouchListener(TouchListener listener) {
  touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
}

}  // namespace sb
