/*
 * Gives the level and its tools one way to look up and change the nodes of the beach. A Beach
 * holds only a weak handle to the scene, so each tool can keep its own copy and all copies see the
 * same nodes. The pointers it returns are not owned, and the results are read afresh on each call
 * because the state lives in the nodes.
 */
#include "levels/courtship/evening/beach.h"

#include <utility>

#include "shell/effects/particle_manager.h"
#include "shell/router/screen_manager.h"
#include "shell/view/base_view.h"

namespace sb {
namespace {

constexpr std::pair<std::string_view, int> kStandingCouple[] = {{"zhan", 561}, {"zhengchang", 473}, {"yingzi", 472}};
constexpr float kZoomSeconds = 0.5f;

}  // namespace

Node* Beach::get(std::string_view name) const {
  return find(scene_, name);
}

Node* Beach::get(std::string_view name, int tag) const {
  return find(scene_, name, tag);
}

std::vector<Node*> Beach::childrenOf(std::string_view holder) const {
  const Node* parent = get(holder);
  if (!parent) return {};
  const std::vector<Ref<Node>>& children = parent->getChildren();
  // The pointers are copied into a new list, so a caller can walk it even if the holder's children
  // change. It does not keep the nodes alive.
  return {children.begin(), children.end()};
}

std::vector<Node*> Beach::childrenOf(BeachRows rows) const {
  std::vector<Node*> both = childrenOf(rows.back);
  for (Node* child : childrenOf(rows.front)) both.push_back(child);
  return both;
}

std::vector<Node*> Beach::visibleChildrenOf(std::string_view holder) const {
  std::vector<Node*> children = childrenOf(holder);
  std::erase_if(children, [](const Node* child) { return !child->isVisible(); });
  return children;
}

// The first match in child order wins, not the nearest, and hidden children are tested too.
Node* Beach::childNear(std::string_view holder, Vec2 point, float diameter) const {
  for (Node* child : childrenOf(holder)) {
    if (BaseView::getIsClickNodeCircle(child, point, diameter)) return child;
  }
  return nullptr;
}

void Beach::addHint(const Node* target) const {
  // Taking the old hint away first keeps a repeated call from stacking two on one target.
  removeHint(target);
  ParManager::addNodeTiShi(get("tishi_node"), target, 1);
}

void Beach::removeHint(const Node* target) const {
  ParManager::removeNodeTiShi(get("tishi_node"), target);
}

void Beach::fadeCouple(int opacity) const {
  for (const auto& [name, tag] : kStandingCouple) {
    Node* part = get(name, tag);
    if (!part) continue;
    // An earlier fade still running would compete with this one for the opacity.
    part->stopAllActions();
    part->run(fadeTo(kFadeSeconds, opacity));
  }
}

void Beach::zoomTo(float zoom) const {
  scene_->stopAllActions();
  // The zoom is measured from the fitted size and not from the present one: at a fitting scale of
  // 0.8, a zoom of 0.85 gives 0.68, however often it is called.
  scene_->run(scaleTo(kZoomSeconds, zoom * ScreenManager::getScreenSmallScale()));
}

}  // namespace sb
