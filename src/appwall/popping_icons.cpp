/*
 * Loads a hidden scene of app slots, lets a Suggestions child fill them, and reveals them when
 * play_anim starts the scene's timeline. Filling and revealing do not wait for each other, so
 * spinners may still turn in slots whose icon has not come. A touch is resolved to a slot when it
 * begins, and on release the slot's name leads to the app to open.
 */
#include "appwall/popping_icons.h"

#include "appwall/app_manager.h"
#include "appwall/slots.h"
#include "appwall/suggestions.h"
#include "engine/loader/scene_file.h"

namespace sb {
namespace {

constexpr char kSceneFile[] = "apps/add_more_anim_node.csb";
constexpr float kTouchDiameter = 150;
constexpr float kIconSlack = 1;
constexpr float kWiggleDegrees = 10;

}  // namespace

void AddMoreView::onRun() {
  loadUI(kSceneFile, ALIGNTYPE::Origin, SCALETYPE::None);
  setVisible(false);
  // The spinners must be there before Suggestions is made: its constructor may fill slots at once,
  // and showIcon then takes the spinner away.
  for (const Ref<Node>& slot : part("root")->getChildren()) {
    addSpinner(*slot)->setPosition(slot->getContentSize().center());
  }
  AppManager& apps = *AppManager::getInstance();
  addChild(make<Suggestions>(Suggestions::Plan{
      .slots = part("root"),
      .feeds = {&apps.xinApps, &apps.huobaoApps},
      .onDrawn = [](Node& slot, const APP_TYPE&) { slot.setVisible(true); },
      .onIcon = [this](Node& slot, const APP_TYPE& app) { showIcon(slot, app); },
      .onFull = [this] { wiggleInTurn(); },
  }));
}

void AddMoreView::showIcon(Node& slot, const APP_TYPE& app) {
  addIconBehind(slot, app, kIconSlack);
  slot.removeChildByName(kSpinnerName);
  nameSlot(slot, part("name_root")->getChildByTag(slot.getTag()), app, kShortCaption);
}

void AddMoreView::wiggleInTurn() {
  const std::vector<Ref<Node>>& slots = part("root")->getChildren();
  // One wiggle lasts 0.15 + 0.2 + 0.15 = 0.5 s, followed by a pause of one second per slot. With
  // three slots each repeats every 3.5 s, and the starts lie 1 s apart, so no two wiggle together.
  const Action wiggles = repeatForever(rotateTo(0.15f, kWiggleDegrees), rotateTo(0.2f, -kWiggleDegrees),
                                       rotateTo(0.15f, 0), delay(static_cast<float>(slots.size())));
  for (float seconds = 0; const Ref<Node>& slot : slots) slot->run(sequence(delay(seconds++), wiggles));
}

void AddMoreView::play_anim() {
  setVisible(true);
  getUINode()->run(timeline(kSceneFile));
}

Node* AddMoreView::slotAt(Vec2 point) const {
  for (const Ref<Node>& slot : part("root")->getChildren()) {
    if (getIsClickNodeCircle(slot, point, kTouchDiameter)) return slot;
  }
  // Outside the circles, a touch zone stands for the slot that has the same tag.
  const Node* zone = childAt(part("anzhuang_root"), point);
  return zone ? part("root")->getChildByTag(zone->getTag()) : nullptr;
}

bool AddMoreView::onTouchBegan(const Touch& touch) {
  setClickNode(slotAt(touch.location));
  return getClickNode() != nullptr;
}

void AddMoreView::onTouchEnded(const Touch& /*touch*/) {
  const AppManager& apps = *AppManager::getInstance();
  if (const Node* slot = getClickNode()) openAppOf(*slot, {&apps.huobaoApps, &apps.xinApps});
}

}  // namespace sb
