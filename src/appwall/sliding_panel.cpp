/*
 * Takes a panel through its life: init builds the content with onRun and slides it in, touches go
 * to grab while the panel is active, and close slides it out, calls onClosed and removes it. Both
 * touches and closing depend on isActive_, which close clears for good.
 */
#include "appwall/sliding_panel.h"

#include <algorithm>

#include "engine/widget/text.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/language/language_manager.h"

namespace sb {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

SlidingPanel::SlidingPanel(std::string_view name, Depth depth, int touchPriority) : BaseView(touchPriority) {
  setName(name);
  setZ(static_cast<int>(depth));
  setTouchListener(finger_.guard(*getTouchListener()));
}

bool SlidingPanel::init() {
  onRun();
  setX(-windowSize().width);
  run(moveTo(kSlideSeconds, {0, 0}).eased(backOut()));
  return true;
}

bool SlidingPanel::onTouchBegan(const Touch& touch) {
  if (!isActive_) return false;
  setClickNode(grab(touch));
  // The touch is claimed even if grab found nothing, which keeps it from what lies below.
  return true;
}

void SlidingPanel::onEnter() {
  SDKManager::getInstance()->hideBanner();
}

void SlidingPanel::onExit() {
  const auto isOtherPanel = [this](const Ref<Node>& node) {
    // This panel is left out, so the answer is the same whether or not the scene still lists it.
    return node.get() != this && dynamic_cast<SlidingPanel*>(node.get());
  };
  if (std::ranges::none_of(runningScene()->getChildren(), isOtherPanel)) SDKManager::getInstance()->showBanner();
}

void SlidingPanel::setTouchPriority(int priority) {
  // Works on a copy, so all but the priority stays as it was.
  TouchListener listener = *getTouchListener();
  listener.priority = priority;
  setTouchListener(std::move(listener));
}

void SlidingPanel::setTitle(std::string_view key) {
  getUINode()->getChildByName<Text>("title")->setString(LanguageManager::getInstance()->getInfo(key));
}

void SlidingPanel::close(Side towards, float waitSeconds) {
  // A second call does nothing, so onClosed runs only once.
  if (!isActive_) return;
  isActive_ = false;
  const Vec2 outside{static_cast<float>(towards) * windowSize().width, 0};
  run(sequence(delay(waitSeconds), moveTo(kSlideSeconds, outside).eased(backIn()), call([this] { onClosed(); }),
               removeSelf()));
}

}  // namespace sb
