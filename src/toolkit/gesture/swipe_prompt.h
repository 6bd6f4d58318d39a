#pragma once

#include <string>
#include <string_view>

#include "shell/view/base_view.h"
#include "toolkit/drag/one_finger.h"

namespace sb {

enum class SwipeShape { Line = 1, Circle, Left, Right, Hook, Wave, ReversedWave, CurveUp };

/// A prompt to trace a path in one stroke. The path's stations are the children of its content's "bg", tagged in
/// order. It tells its parent "game_huadong_ing" at each station, and its own word when the finger is lifted after the
/// last; then it fades away. Lifting the finger earlier starts the path over.
class HuaDong : public BaseView {
 public:
  HuaDong();

  void initWithtag(SwipeShape shape);
  void reset();
  /// The word sent on completion; an empty one changes nothing.
  void setShuoMing(std::string_view word);
  /// Whether the prompt takes every touch, or only those that begin on its path.
  void setBeginAnywhere(bool anywhere) { beginAnywhere_ = anywhere; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  Node* getPath() const;

  OneFinger oneFinger_;
  int currentTag_ = 0;
  bool beginAnywhere_ = true;
  std::string shuoMing_ = "game_huadong_over";
};

/// Adds a prompt to the parent, with the place, rotation and scale of the target.
HuaDong* createJianTouWithTag(SwipeShape shape, BaseView* parent, const Node* target, float scale,
                              std::string_view message, bool beginAnywhere = true);

}  // namespace sb
