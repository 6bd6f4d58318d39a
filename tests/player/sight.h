#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// What the scripted player sees: questions to the scene graph. Only nodes that are shown are found, in drawing order,
// and nothing is found below a null node, so that lookups chain: find(find("tool_root"), "tool", 3).

namespace sb::sight {

/// The running scene, which holds everything.
Node* stage();
/// The view of the current screen; null between two screens.
Node* screen();

std::vector<Node*> findAllIf(Node* below, const std::function<bool(Node&)>& matches);
std::vector<Node*> findAll(Node* below, std::string_view name);
Node* find(Node* below, std::string_view name, std::optional<int> tag = std::nullopt);
inline Node* find(std::string_view name, std::optional<int> tag = std::nullopt) {
  return find(stage(), name, tag);
}
/// By the bare name of its class.
Node* findType(std::string_view type);
/// The nodes of a class, or of one derived from it.
template <class T>
std::vector<T*> findAllOf(Node* below = stage()) {
  std::vector<T*> found;
  for (Node* node : findAllIf(below, [](Node& each) { return dynamic_cast<T*>(&each) != nullptr; })) {
    found.push_back(static_cast<T*>(node));
  }
  return found;
}
/// The frontmost of them.
template <class T>
T* findOf(Node* below = stage()) {
  const std::vector<T*> found = findAllOf<T>(below);
  return found.empty() ? nullptr : found.back();
}
/// A sprite or a particle system, by the end of its file's path.
Node* findPicture(std::string_view file);

/// The bare name of the node's class.
std::string typeOf(const Node& node);
/// The file that a sprite or a particle system shows; empty for other nodes.
std::string pictureOf(const Node& node);
/// The world point at the given shares of the node's content.
Vec2 pointOf(const Node& node, Vec2 share = {0.5f, 0.5f});
/// How the node and everything below it stand and look, so that two moments can be compared.
std::string poseOf(Node& node);

/// Shown and at full opacity, which is how buttons and texts say that they are ready.
bool isReady(const Node* node);
/// Carries the badge of an item that a video opens.
bool isLocked(const Node* item);
bool isCurtainUp();
/// The level has played its completion burst.
bool isLevelComplete();

}  // namespace sb::sight
