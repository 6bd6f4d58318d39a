#pragma once

#include <string_view>
#include <vector>

#include "toolkit/drag/drop_view.h"

namespace sb {

/// How a tool stood when its panel came on stage.
struct TOOLPOSITION {
  Weak<Node> tool;
  Vec2 position{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  int opacity = kOpaque;
};

/// When a touch on a tool becomes a drag.
enum class TOOL_DROP_TYPE { AfterLift = 2 };

/// The way that a panel slides.
enum class TOOL_COME_ROTAION { OutDownward = 3, InFromBelow = 4 };

/// A panel of tools that are tapped, or dragged upward out of it. Its content holds the groups of tools in "tool",
/// and may hold an eraser "qingchu" and a button "btn_ok", which sends "tool_ok" to the level.
class ToolView : public DropView {
 public:
  /// Slides the panel in; it takes touches once it has arrived.
  void addComeAction(TOOL_COME_ROTAION direction = TOOL_COME_ROTAION::InFromBelow);
  /// Slides the panel out and hides it; it takes no touch until it has come in again.
  void addExitAction(TOOL_COME_ROTAION direction = TOOL_COME_ROTAION::OutDownward);

  /// Puts every tool back as it stood, and closes every box.
  void initTool();
  /// The tool last touched jumps once.
  void onToolClickJump();
  /// The tool last touched rocks until the next `initTool`.
  void onToolClickShake();
  /// The first tool of that name hops until the next `initTool`, which `reset` runs first.
  void onForeverJumpTool(std::string_view name, bool reset = true);

  TOOL_DROP_TYPE getDropType() const { return dropType_; }
  void setDropType(TOOL_DROP_TYPE type) { dropType_ = type; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  /// The unlocked tool in `getClickNode()` is being lifted: start a drag and answer true, or refuse.
  virtual bool onToolDropBegan(const Touch& /*touch*/) { return false; }
  /// Called only while the tool is in hand; the copy follows the finger afterwards.
  virtual void onToolDropMoved(const Touch& /*touch*/) {}
  /// Called only for a drag that is still under way; the copy flies back afterwards.
  virtual void onToolDropEnded(const Touch& /*touch*/) {}
  /// The unlocked tool in `getClickNode()` was tapped.
  virtual void onToolClick(const Touch& /*touch*/) {}

  void onEnter() override;

  bool isClickNodeNamed(std::string_view name) const;

 private:
  std::vector<Node*> getTools() const;
  Node* findToolAt(Vec2 point);
  void pressOk(Node& button);
  /// Closes every box.
  void onDecodeHeZiState();

  std::vector<TOOLPOSITION> toolPositions_;
  TOOL_DROP_TYPE dropType_ = TOOL_DROP_TYPE::AfterLift;
};

}  // namespace sb
