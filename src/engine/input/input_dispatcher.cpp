/*
 * Offers each new finger to the listening nodes in order; those that accept become its claimants
 * and are kept in fingers_ under the finger's id. Moves and the end then go straight to the
 * claimants, without another search of the scene. Keys are not claimed: they go to each active
 * node with a key listener. Handlers may change the scene or cancel touches while they run, so
 * nodes are checked and fingers looked up again between calls.
 */
#include "engine/input/input_dispatcher.h"

#include <algorithm>

namespace sb {
namespace {

/// Every node of the scene that passes the test, the front-most first.
template <class Test>
std::vector<Node*> frontToBack(Node& scene, Test test) {
  std::vector<Node*> nodes;
  scene.forEachBackToFront([&](Node& node) {
    if (test(node)) nodes.push_back(&node);
  });
  std::ranges::reverse(nodes);
  return nodes;
}

bool listens(const Node* node) {
  return node && node->isActive() && node->isTouchEnabled() && node->getTouchListener();
}

// Leaves the start alone: a finger going from (10, 10) to (14, 10) gets previous (10, 10) and
// location (14, 10).
void advance(Touch& touch, Vec2 location) {
  touch.previous = std::exchange(touch.location, location);
}

}  // namespace

void InputDispatcher::touch(Node& scene, TouchPhase phase, int id, Vec2 location) {
  switch (phase) {
    case TouchPhase::Began:
      return begin(scene, id, location);
    case TouchPhase::Moved:
      return move(id, location);
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      return end(id, location, phase);
  }
}

// Each end takes its finger off the list before any handler runs, so the loop gets shorter with
// every pass.
void InputDispatcher::cancelTouches() {
  while (!fingers_.empty()) end(fingers_.back().touch.id, fingers_.back().touch.location, TouchPhase::Cancelled);
}

void InputDispatcher::keyReleased(Node& scene, Key key) {
  for (Node* node : frontToBack(scene, [](const Node& each) { return each.getKeyListener() != nullptr; })) {
    const auto listener = node->getKeyListener();
    if (listener && node->isActive()) listener(key);
  }
}

void InputDispatcher::begin(Node& scene, int id, Vec2 location) {
  // The system lost this finger's end; its claimants must not wait for it.
  if (const auto stale = find(id); stale != fingers_.end()) end(id, stale->touch.location, TouchPhase::Cancelled);

  std::vector<Node*> nodes = frontToBack(scene, [](const Node& node) { return listens(&node); });
  // The sort must be stable to keep front-to-back order among equals: priorities 0, -5, 0 are
  // asked as -5, then the front 0, then the back 0.
  std::ranges::stable_sort(nodes, {}, [](const Node* node) { return node->getTouchListener()->priority; });

  Finger finger{{id, location, location, location}, {}};
  for (Node* node : nodes) {
    // Asked again because the began handler of an earlier node may have paused or disabled this
    // one.
    if (!listens(node)) continue;
    const auto listener = node->getTouchListener();
    if (!listener->began || !listener->began(finger.touch)) continue;
    finger.claimants.emplace_back(node);
    if (listener->swallows) break;
  }
  fingers_.push_back(std::move(finger));
}

void InputDispatcher::move(int id, Vec2 location) {
  if (find(id) == fingers_.end()) return;
  advance(find(id)->touch, location);
  // Looked up anew for each claimant, as a listener may cancel the touches.
  for (std::size_t i = 0; find(id) != fingers_.end() && i < find(id)->claimants.size(); ++i) {
    const Node* node = find(id)->claimants[i];
    if (!listens(node)) continue;
    // A copy, since the handler may cancel the touches and so erase the finger it came from.
    const Touch touch = find(id)->touch;
    if (const auto listener = node->getTouchListener(); listener->moved) listener->moved(touch);
  }
}

void InputDispatcher::end(int id, Vec2 location, TouchPhase phase) {
  const auto found = find(id);
  if (found == fingers_.end()) return;
  Finger finger = std::move(*found);
  // Erased before the handlers run, so that one which cancels all touches cannot end this finger
  // twice.
  fingers_.erase(found);
  advance(finger.touch, location);
  for (const Weak<Node>& node : finger.claimants) {
    const auto listener = node && node->isOnStage() ? node->getTouchListener() : nullptr;
    if (!listener) continue;
    if (const auto& handler = phase == TouchPhase::Ended ? listener->ended : listener->cancelled) handler(finger.touch);
  }
}

std::vector<InputDispatcher::Finger>::iterator InputDispatcher::find(int id) {
  return std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.id; });
}

}  // namespace sb
