#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/action_list.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/input/touch.h"

namespace sb {

class Renderer;

inline constexpr int kOpaque = 255;

/// What a node inherits from its ancestors when it is drawn.
struct DrawState {
  Affine toWorld = {};
  float opacity = 1;
  Color tint = kWhite;
};

/// One thing in the scene graph: it has a place in its parent, owns its children, runs actions and may listen for
/// touches. A plain node draws nothing and serves as a group or a marker.
class Node : public Object {
 public:
  Node();
  ~Node() override;

  /// How many nodes exist, for finding leaks.
  static int countAlive();

  // Identity

  const std::string& getName() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  /// What the timeline of the node's scene file knows it by; unlike the name, the game never changes it.
  const std::string& getTrackId() const { return trackId_; }
  void setTrackId(std::string id) { trackId_ = std::move(id); }

  // The tree

  /// Answers the child. A node that has a parent leaves it first.
  template <class T>
  T* addChild(const Ref<T>& child, int z) {
    attach(child, z);
    return child;
  }
  /// Keeps the z that the child has, 0 for a new one.
  template <class T>
  T* addChild(const Ref<T>& child) {
    return addChild(child, child ? child->getZ() : 0);
  }
  /// Also stops the actions and updates of the whole subtree. The node lives at least to the end of the frame.
  void removeFromParent();
  void removeAllChildren();
  /// Removes the first direct child of that name, if there is one.
  void removeChildByName(std::string_view name);

  Node* getParent() const { return parent_; }
  /// Ordered by z, then by arrival. To add, remove or reorder children in a loop, walk `copyChildren()`.
  const std::vector<Ref<Node>>& getChildren() const { return children_; }
  std::vector<Ref<Node>> copyChildren() const { return children_; }
  /// The first direct child that matches, or null.
  Node* getChildByName(std::string_view name) const;
  Node* getChildByTag(int tag) const;
  template <class T>
  T* getChildByName(std::string_view name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  int getZ() const { return z_; }
  /// A negative z is drawn behind the parent.
  void setZ(int z);

  /// This node and all below it, hidden ones too, in drawing order. `visit` must leave the tree as it is.
  template <class Visit>
  void forEachBackToFront(Visit&& visit) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEachBackToFront(visit);
    visit(*this);
    for (; child != children_.end(); ++child) (*child)->forEachBackToFront(visit);
  }

  // Place and shape

  /// Where the anchor stands in the parent's space.
  Vec2 getPosition() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  float getX() const { return position_.x; }
  float getY() const { return position_.y; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }
  void shift(Vec2 offset) { position_ += offset; }
  /// The point that the node stands on, turns and grows about, in fractions of its content size.
  Vec2 getAnchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size size) { contentSize_ = size; }
  Vec2 getScale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  /// In degrees, clockwise.
  float getRotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  Vec2 getSkew() const { return skew_; }
  void setSkew(Vec2 degrees) { skew_ = degrees; }

  // Spaces. A node's own space starts at the bottom-left corner of its content; the world is the window.

  Affine getTransform() const;
  Affine getWorldTransform() const;
  Vec2 toWorld(Vec2 local) const { return getWorldTransform().apply(local); }
  /// Nothing at or below a node of scale 0.
  std::optional<Vec2> tryToLocal(Vec2 world) const;
  /// For placing things; gives the origin where `tryToLocal` gives nothing.
  Vec2 toLocal(Vec2 world) const { return tryToLocal(world).value_or(Vec2{0, 0}); }
  Vec2 getWorldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
  void setWorldPosition(Vec2 world) { position_ = parent_ ? parent_->toLocal(world) : world; }
  /// The upright box around the content, in the parent's space.
  Rect getBoundingBox() const { return getTransform().apply(Rect::of(contentSize_)); }
  Rect getWorldBox() const { return getWorldTransform().apply(Rect::of(contentSize_)); }
  /// Whether the world point lies in the bounding box, whatever the node's visibility.
  bool boxContains(Vec2 world) const;

  // Look. Opacity and colour multiply into the descendants when drawn; the getters give the node's own.

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Visible, and so is every ancestor.
  bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
  int getOpacity() const { return opacity_; }
  void setOpacity(int opacity);
  Color getColor() const { return color_; }
  void setColor(Color color) { color_ = color; }

  /// Draws the subtree, unless it is hidden, under a parent that is in the given state.
  void render(Renderer& renderer, const DrawState& parent);

  // Time

  /// The action starts with the next frame in which the node is active.
  void run(Action action, std::optional<int> tag = std::nullopt) { actions_.add(std::move(action), tag); }
  void stopAllActions() { actions_.stopAll(); }
  void stopAction(int tag) { actions_.stop(tag); }
  bool isRunningAction(int tag) const { return actions_.isRunning(tag); }
  bool isRunningActions() const { return actions_.isRunning(); }
  /// Has `update` called once a frame.
  void scheduleUpdate() { updates_ = true; }
  void unscheduleUpdate() { updates_ = false; }
  /// Holds the node's actions, update and listeners, but not its children's.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  /// Part of the running scene.
  bool isOnStage() const { return onStage_; }
  bool isActive() const { return onStage_ && !paused_; }

  // Input. A node has at most one listener of each kind; it is heard only while the node is active.

  void setTouchListener(TouchListener listener);
  void removeTouchListener() { touchListener_.reset(); }
  std::shared_ptr<const TouchListener> getTouchListener() const { return touchListener_; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  /// Called when a key is released.
  void setKeyListener(std::function<void(Key)> listener) { keyListener_ = std::move(listener); }
  const std::function<void(Key)>& getKeyListener() const { return keyListener_; }

 protected:
  /// The node has come on stage; its children follow.
  virtual void onEnter() {}
  /// The node has left the stage, after its children. It still has its parent.
  virtual void onExit() {}
  virtual void update(float /*seconds*/) {}
  /// Draws the node's own content. `state` includes the node's own transform, opacity and colour.
  virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
  /// Draws the children of negative z, the content and the other children; overridden to clip or redirect them.
  virtual void drawTree(Renderer& renderer, const DrawState& state);

 private:
  friend class Director;

  void attach(const Ref<Node>& child, int z);
  void insertByZ(Ref<Node> child);
  Ref<Node> takeOut(const Node* child);
  void enterStage();
  void exitStage();

  std::string name_;
  std::string trackId_;
  int tag_ = -1;
  int z_ = 0;
  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;

  Vec2 position_{0, 0};
  Vec2 anchor_{0, 0};
  Vec2 scale_{1, 1};
  Vec2 skew_{0, 0};
  Size contentSize_;
  float rotation_ = 0;
  int opacity_ = kOpaque;
  Color color_;
  bool visible_ = true;

  ActionList actions_;
  bool updates_ = false;
  bool paused_ = false;
  bool onStage_ = false;

  bool touchEnabled_ = true;
  // Shared with a dispatch in progress, so that a listener can replace itself.
  std::shared_ptr<const TouchListener> touchListener_;
  std::function<void(Key)> keyListener_;
};

}  // namespace sb
