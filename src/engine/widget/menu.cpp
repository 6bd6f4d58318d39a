/*
 * Turns touches into taps: a touch is taken only if it begins on an item, and its end looks the
 * item up again, so a finger may slide to another item or off them all.
 */
#include "engine/widget/menu.h"

#include <ranges>

namespace sb {

Menu::Menu() {
  setTouchListener({
      .began =
          [this](const Touch& touch) {
            if (tracking_ || !itemAt(touch.location)) return false;
            tracking_ = true;
            return true;
          },
      .ended =
          [this](const Touch& touch) {
            tracking_ = false;
            if (MenuItem* item = itemAt(touch.location)) item->activate();
          },
      .cancelled = [this](const Touch&) { tracking_ = false; },
  });
}

MenuItem* Menu::itemAt(Vec2 location) const {
  // Goes backwards, so that where items overlap the later child wins.
  for (const Ref<Node>& child : getChildren() | std::views::reverse) {
    auto* item = dynamic_cast<MenuItem*>(child.get());
    if (item && item->isShown() && item->boxContains(location)) return item;
  }
  return nullptr;
}

}  // namespace sb
