#pragma once

#include "engine/scene/node.h"

namespace sb {

/// A node whose children show only inside its content; when it is turned, inside the upright box round that. It
/// never rearranges them.
class Panel : public Node {
 public:
  explicit Panel(Size size = {}) { setContentSize(size); }

  bool isClipping() const { return clipping_; }
  void setClipping(bool clipping) { clipping_ = clipping; }

 protected:
  void drawTree(Renderer& renderer, const DrawState& state) override;

 private:
  bool clipping_ = true;
};

}  // namespace sb
