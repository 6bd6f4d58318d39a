#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/action/actions.h"
#include "engine/scene/node.h"
#include "shell/view/find.h"
#include "shell/view/reader_manager.h"

namespace sb {

// Buttons, texts and items keep a flag in their opacity, by a step too small to see.

/// Idle, finished, free to be pressed.
inline constexpr int kReadyOpacity = 255;
/// Not ready yet, already used, or still typing.
inline constexpr int kBusyOpacity = 254;

/// The name of a node's shadow, a sibling with the same tag.
inline constexpr std::string_view kShadowName = "yingzi";

/// How a popup comes and goes.
enum class ADD_UI_TYPE {
  Pop = 1,  ///< its content grows from nothing and shrinks back
};

/// The base of every screen, panel, popup and icon. It builds itself in `onRun`, takes touches in drawing order and
/// keeps those it claims from the views behind it. A child view reports to its owner with event words.
class BaseView : public Node {
 public:
  BaseView() : BaseView(0) {}

  /// Builds the view; `create` calls it.
  virtual bool init();

  /// True claims the finger; only then do the other three handlers hear of it.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
  /// True stops the view's own touches, false lets them in again. A view always enters the stage listening.
  virtual void clearEvent(bool clear) { setTouchEnabled(!clear); }

  virtual void callback(int /*event*/) {}
  virtual void callback(std::string_view /*word*/) {}
  /// The parent, if it is a view of that kind.
  template <class View = BaseView>
  View* parentView() const {
    return dynamic_cast<View*>(getParent());
  }
  /// Sends an event word to the parent, if that is a view.
  void tellParent(std::string_view word) const;

  /// The node that the current touch began on.
  Node* getClickNode() const { return clickNode_; }
  void setClickNode(Node* node) { clickNode_ = node; }
  /// The root of the view's content, on which the popup animations act.
  Node* getUINode() const { return uiNode_; }
  void setUINode(Node* node) { uiNode_ = node; }
  Node* getUIBgNode() const { return uiBgNode_; }
  void setUIBgNode(Node* node) { uiBgNode_ = node; }

  // Hit tests of a window point. The first two miss a node that is null, not shown or fully transparent.

  static bool getIsClickNode(const Node* node, Vec2 point);
  /// Nearer than half the diameter to the node's position, measured in its parent's space.
  static bool getIsClickNodeCircle(const Node* node, Vec2 point, float diameter);
  /// On a solid part of the picture that the node shows. It decodes the file, so it is for single taps only.
  static bool getIsClickColor(const Node* node, std::string_view picture, Vec2 point);
  /// The first direct child of `parent` that `getIsClickNode` finds at the point, or null.
  static Node* childAt(const Node* parent, Vec2 point);
  /// The same among the nodes of those names below `root`, tried in the order given.
  static Node* namedNodeAt(const Node* root, std::initializer_list<std::string_view> names, Vec2 point);

  /// The node's first shadow, or null.
  static Node* getYingZi(const Node* node);

  /// Fades in the dim backdrop of a popup. Called first in `onRun`, it lies under the content.
  void addGrayLayer();
  /// Adds a popup as a child and animates its content in.
  void addSUINode(const Ref<BaseView>& popup, ADD_UI_TYPE type = ADD_UI_TYPE::Pop);
  /// Animates a popup out, calls `done` and removes it. From the start, the popup takes no more touches.
  void removeSUINode(BaseView* popup, ADD_UI_TYPE type = ADD_UI_TYPE::Pop, std::function<void()> done = {});

  /// Holds, or lets go, the actions, updates and listeners of a whole subtree.
  static void game_pause(Node* node);
  static void game_resume(Node* node);

 protected:
  /// For views that are asked before the drawing order is: the lower the priority, the earlier.
  explicit BaseView(int touchPriority);

  /// Builds the content. The view has no parent yet.
  virtual void onRun() {}
  void onEnter() override { setTouchEnabled(true); }

  /// From now on the view acts on no touch, though it still keeps them from what lies beneath it; for a popup that
  /// has begun to close.
  void beginLeaving() { leaving_ = true; }

  /// Loads a scene file, adds it and makes it the UI node.
  Node* loadUI(const std::string& path, ALIGNTYPE align, SCALETYPE scale, Size design = kDesignSize);
  /// Loads a scene file, adds it behind everything else and makes it the background node.
  Node* loadBackground(const std::string& path, ALIGNTYPE align = ALIGNTYPE::Center,
                       SCALETYPE scale = SCALETYPE::Cover);

 private:
  Weak<Node> clickNode_;
  Weak<Node> uiNode_;
  Weak<Node> uiBgNode_;
  bool leaving_ = false;
};

/// Makes a view and builds it; null when its `init` fails.
template <class View, class... Args>
Ref<View> create(Args&&... args) {
  Ref<View> view = make<View>(std::forward<Args>(args)...);
  if (!static_cast<BaseView&>(*view).init()) return nullptr;
  return view;
}

}  // namespace sb
