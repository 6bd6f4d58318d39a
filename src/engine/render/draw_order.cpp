#include "engine/render/draw_order.h"

namespace sb {
namespace {

// How many pictures back one may go, which bounds the time the order takes on a frame of many.
constexpr std::size_t kReach = 48;

// With a pixel to spare, for the reach of the filter.
bool mayTouch(const Rect& a, const Rect& b) {
  return !a.isEmpty() && !b.isEmpty() && a.left < b.right + 1 && b.left < a.right + 1 && a.bottom < b.top + 1 &&
         b.bottom < a.top + 1;
}

bool isOneCall(const DrawOrder::Picture& a, const DrawOrder::Picture& b) {
  return a.texture == b.texture && a.tint == b.tint && a.clip == b.clip;
}

}  // namespace

std::span<const std::size_t> DrawOrder::order(std::span<const Picture> frame) {
  order_.clear();
  order_.reserve(frame.size());
  for (std::size_t at = 0; at < frame.size(); ++at) {
    const Picture& picture = frame[at];
    std::size_t place = order_.size();
    for (std::size_t back = order_.size(); back > 0 && order_.size() - back < kReach; --back) {
      const Picture& before = frame[order_[back - 1]];
      if (isOneCall(before, picture)) {
        place = back;
        break;
      }
      if (mayTouch(before.bounds, picture.bounds)) break;
    }
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(place), at);
  }
  return order_;
}

}  // namespace sb
