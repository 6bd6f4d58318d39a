/*
 * Answers the player's questions by walking the scene graph. Name, class and picture lookups all
 * pass a test to findAllIf, which collects the shown nodes from back to front; the single lookups
 * take the first of these, the backmost match. Nothing found is a null pointer, which the
 * yes-or-no questions turn into false.
 */
#include "player/sight.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/director.h"
#include "engine/particle/particle_system.h"
#include "engine/scene/sprite.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/layers/main_layer.h"

namespace sb::sight {
namespace {

Node* first(const std::vector<Node*>& nodes) {
  return nodes.empty() ? nullptr : nodes.front();
}

// Cuts the template arguments off before looking for the last colon, so that colons inside them do
// not count: a::Box<b::Item> gives Box. A name without a colon stays whole, because npos + 1 is 0.
std::string bareName(const std::type_info& type) {
  // The demangler allocates its result with malloc, so it must be released with free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = demangled.get();
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace

Node* stage() {
  return Director::getInstance()->getRunningScene();
}

Node* screen() {
  return MainLayer::getInstance()->getUINode();
}

std::vector<Node*> findAllIf(Node* below, const std::function<bool(Node&)>& matches) {
  std::vector<Node*> found;
  if (!below) return found;
  below->forEachBackToFront([&](Node& node) {
    // The starting node itself is never a match, only what lies below it.
    if (&node != below && node.isShown() && matches(node)) found.push_back(&node);
  });
  return found;
}

std::vector<Node*> findAll(Node* below, std::string_view name) {
  return findAllIf(below, [&](Node& node) { return node.getName() == name; });
}

Node* find(Node* below, std::string_view name, std::optional<int> tag) {
  // Without a tag, any node of that name matches.
  return first(findAllIf(below, [&](Node& node) { return node.getName() == name && (!tag || node.getTag() == tag); }));
}

Node* findType(std::string_view type) {
  return first(findAllIf(stage(), [&](Node& node) { return typeOf(node) == type; }));
}

Node* findPicture(std::string_view file) {
  return first(findAllIf(stage(), [&](Node& node) { return pictureOf(node).ends_with(file); }));
}

std::string typeOf(const Node& node) {
  static std::unordered_map<std::type_index, std::string> known;
  // The lookup adds an empty name for a class seen for the first time, and the next line fills it,
  // so each class is demangled once.
  std::string& name = known[typeid(node)];
  if (name.empty()) name = bareName(typeid(node));
  return name;
}

std::string pictureOf(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getPicture();
  if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) return particles->getFile();
  return {};
}

Vec2 pointOf(const Node& node, Vec2 share) {
  return node.toWorld(node.getContentSize().at(share));
}

// Writes one line per node in drawing order, so a changed order shows as well as a changed value.
// Rounding hides tiny differences: positions of 1.001 and 1.002 both read 1.00.
std::string poseOf(Node& node) {
  std::string pose;
  node.forEachBackToFront([&](const Node& each) {
    const Vec2 at = each.getPosition();
    const Vec2 scale = each.getScale();
    const Vec2 skew = each.getSkew();
    pose += fmt::format("{} {} {:.2f} {:.2f} {:.2f} {:.3f} {:.3f} {:.2f} {:.2f} {} {} {}\n", each.getName(),
                        each.getTag(), at.x, at.y, each.getRotation(), scale.x, scale.y, skew.x, skew.y,
                        each.getOpacity(), each.isVisible(), pictureOf(each));
  });
  return pose;
}

bool isReady(const Node* node) {
  // A null node is not ready, so the result of a lookup can be passed in unchecked.
  return node && node->isShown() && node->getOpacity() == kOpaque;
}

bool isLocked(const Node* item) {
  return item && item->getChildByName(kLockBadgeName);
}

bool isCurtainUp() {
  return findType("LoadingView");
}

bool isLevelComplete() {
  // The burst is recognised by its particle file, and only while its node is shown.
  return findPicture("wancheng/tongguan1.plist");
}

}  // namespace sb::sight
