/*
 * Builds a list icon from its pictures and draws or removes the mark of the chosen one. The first
 * picture fixes the icon's size, which later pictures and the mark are placed by.
 */
#include "toolkit/list/list_icon_view.h"

#include "engine/scene/sprite.h"
#include "shell/ads/reward_video_manager.h"

namespace sb {
namespace {

/// An icon is this much larger than its picture, which spaces the belt.
constexpr float kRoom = 1.28f;
constexpr float kHalfTurnSeconds = 2;

}  // namespace

void ListIconView::addFile(const std::string& picture, float scale) {
  const bool first = !getChildByName("icon");
  Sprite* sprite = addChild(make<Sprite>(picture));
  if (first) {
    sprite->setName("icon");
    setAnchor({0.5f, 0.5f});
    const Size size = sprite->getContentSize();
    // A picture of 100 by 80 at scale 1 makes an icon of 128 by 102.4.
    setContentSize({size.width * kRoom * scale, size.height * kRoom * scale});
  }
  sprite->setScale(scale);
  sprite->setPosition(getContentSize().center());
  RewardVideoManager::getInstance()->addIconLock(this);
}

void ListIconView::onClickEffect(bool show) {
  // Removed first, so repeated calls do not pile up marks.
  removeChildByName(kMarkName);
  if (!show || isClickFlag_ == SelectionMark::None) return;
  const bool ring = isClickFlag_ == SelectionMark::Ring;
  Sprite* mark = addChild(make<Sprite>(ring ? "list_yes_1.png" : "list_yes_2.png"), -1);
  mark->setName(kMarkName);
  mark->setAnchor({0.5f, ring ? 0.5f : 0});
  // The ring is centred; the tag stands on the middle of the bottom edge.
  mark->setPosition(getContentSize().at(mark->getAnchor()));
  // The instant return to 0 lets each round turn onward from the start.
  if (ring) mark->run(repeatForever(rotateTo(kHalfTurnSeconds, 180), rotateTo(kHalfTurnSeconds, 360), rotateTo(0, 0)));
}

}  // namespace sb
