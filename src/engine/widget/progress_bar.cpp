#include "engine/widget/progress_bar.h"

#include <algorithm>

namespace sb {

void ProgressBar::setPercent(float percent) {
  percent_ = std::clamp(percent, 0.0f, kFull);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
  const float share = percent_ / kFull;
  // The part is in fractions of the picture: 25 percent spans 0 to 0.25 from the left, 0.75 to 1
  // from the right.
  drawPart(renderer, state, from_ == From::Left ? Rect{0, 0, share, 1} : Rect{1 - share, 0, 1, 1});
}

}  // namespace sb
