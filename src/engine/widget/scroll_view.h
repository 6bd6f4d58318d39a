#pragma once

#include <optional>

#include "engine/widget/panel.h"

namespace sb {

/// A window onto a taller page, which follows a finger up and down, coasts after it and stops dead at the page's
/// ends. Its own listener swallows nothing; a view in front of it that does can pass the touches on by hand.
class ScrollView : public Panel {
 public:
  explicit ScrollView(Size viewSize);

  /// The parent for what scrolls.
  Node* getPage() const { return page_; }
  void setPageHeight(float height);

  /// The y of the page's bottom edge: the minimum shows its top, 0 its bottom.
  float getOffset() const { return page_->getY(); }
  float getMinOffset() const;
  void setOffset(float offset);

  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);

 protected:
  void update(float seconds) override;

 private:
  Ref<Node> page_;
  std::optional<int> finger_;
  float draggedThisFrame_ = 0;
  float pointsPerFrame_ = 0;
};

}  // namespace sb
