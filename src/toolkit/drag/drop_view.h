#pragma once

#include <string>
#include <string_view>

#include "engine/scene/sprite.h"
#include "shell/view/base_view.h"
#include "toolkit/drag/one_finger.h"

namespace sb {

/// How the floating copy of a drag looks.
struct DragLook {
  /// The tool in use; empty for a likeness of the dragged node.
  std::string picture = {};
  /// The dragged node and its shadow stay where they are.
  bool keepVisible = false;
  float rotation = 0;
  float scale = 1;
};

/// From the finger to the middle of the floating copy, in fractions of the copy's size.
inline constexpr Vec2 kCopyCentre{-0.3f, 0.3f};

/// The base of every view in which something is dragged. The dragged node never moves: a copy of it floats under the
/// finger on the effect layer, and the subclass tests that copy against its targets.
///
/// The view hears one finger at a time, and keeps its drag whole around the subclass's touch handlers: after a move
/// the copy follows the finger, after the end it flies back, and a drag that has lost its copy, its node or its view
/// just ends.
class DropView : public BaseView {
 public:
  /// The dragged node, from the start of a drag until its copy is gone.
  Node* getDropNode() const { return dropNode_; }
  void setDropNode(Node* node) { dropNode_ = node; }
  /// The floating copy, or null.
  Sprite* getDropingView() const { return dropingView_; }
  /// The copy hangs from the finger: it has been neither used up nor let go.
  bool isDragging() const;
  /// Dragging, and the copy is not hidden while an animation stands in for it.
  bool isToolInHand() const { return isDragging() && dropingView_->isVisible(); }

  /// Starts dragging the node.
  void beginDrag(Node* node, const Touch& touch, const DragLook& look = {});
  /// Starts dragging the drop node.
  void onDropBegin(const Touch& touch, const DragLook& look = {});
  void onDropMove(const Touch& touch);
  /// The drag has missed: the copy flies back, and then the node shows again.
  void onDropEnd();

  enum class Original { Returns, StaysHidden };
  /// The drag has hit: the copy goes at once and the button bar comes back. Does nothing when there is no drag.
  void consumeDrop(Original original = Original::Returns);

  /// The world point with which the copy acts; `tip` leads there from the finger, in fractions of the copy's size.
  Vec2 getDropPoint(const Touch& touch, Vec2 tip = kCopyCentre) const;
  /// Adds a further picture to the copy, such as the second blade of a pair of scissors.
  void addCopyPart(std::string_view picture, Vec2 position, int z = 0);
  /// Turns the copy over when the finger comes near a side of the window, so that its tip can reach that side.
  void turnCopyAtEdges(const Touch& touch);
  /// Undoes `turnCopyAtEdges`, for a copy that must never show mirrored.
  void unmirrorCopy();

 protected:
  DropView();

  void onExit() override;

  /// A direct child of the content, or null.
  Node* getPart(std::string_view name) const { return getUINode() ? getUINode()->getChildByName(name) : nullptr; }

 private:
  enum class Phase { Idle, Held, FlyingBack };

  void endBrokenDrag();
  void clearDrag(Original original);

  OneFinger oneFinger_;
  Weak<Node> dropNode_;
  Weak<Sprite> dropingView_;
  Phase phase_ = Phase::Idle;
};

}  // namespace sb
