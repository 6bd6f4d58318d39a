/*
 * Searches node trees by name, or by name and tag, through templates that take the test as a
 * parameter. The public functions choose the test and the depth, and hand back plain pointers that
 * give the caller no ownership.
 */
#include "shell/view/find.h"

#include <algorithm>

#include "shell/view/game_helper.h"

namespace sb {
namespace {

template <class Test>
Node* firstChild(const Node* parent, const Test& matches) {
  if (!parent) return nullptr;
  const auto found = std::ranges::find_if(parent->getChildren(), matches, &Ref<Node>::get);
  return found == parent->getChildren().end() ? nullptr : found->get();
}

// Below the direct children the search is not level by level: with children A and B, a match among
// A's grandchildren beats one among B's children.
template <class Test>
Node* firstBelow(const Node* root, const Test& matches) {
  if (!root) return nullptr;
  if (Node* child = firstChild(root, matches)) return child;
  for (const Ref<Node>& child : root->getChildren()) {
    if (Node* deeper = firstBelow(child, matches)) return deeper;
  }
  return nullptr;
}

// The test keeps only a view of the name, so it must not outlive the caller's text.
auto namedAndTagged(std::string_view name, int tag) {
  return [name, tag](const Node* node) { return node->getTag() == tag && node->getName() == name; };
}

}  // namespace

Node* GameHelper::getChildFromNodeByName(const Node* root, std::string_view name) {
  return firstBelow(root, [name](const Node* node) { return node->getName() == name; });
}

Node* GameHelper::getChildFromNodeByNameAndTag(const Node* root, std::string_view name, int tag) {
  return firstBelow(root, namedAndTagged(name, tag));
}

Node* find(const Node* root, std::string_view name) {
  return GameHelper::getChildFromNodeByName(root, name);
}

Node* find(const Node* root, std::string_view name, int tag) {
  return GameHelper::getChildFromNodeByNameAndTag(root, name, tag);
}

Node* findChild(const Node* parent, std::string_view name, int tag) {
  return firstChild(parent, namedAndTagged(name, tag));
}

}  // namespace sb
