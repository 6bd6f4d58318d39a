#pragma once

#include <string_view>

#include "engine/scene/node.h"

// Finding a node below another: the direct children are tried in order, then each child's subtree in turn by the same
// rule. The root itself never matches. No match gives null, and so does a null root, so lookups nest:
//
//     Sprite* lips = find<Sprite>(find(this, "face"), "kouhong");

namespace sb {

Node* find(const Node* root, std::string_view name);
Node* find(const Node* root, std::string_view name, int tag);

/// Null as well when the first match is not a `T`.
template <class T>
T* find(const Node* root, std::string_view name) {
  return dynamic_cast<T*>(find(root, name));
}

template <class T>
T* find(const Node* root, std::string_view name, int tag) {
  return dynamic_cast<T*>(find(root, name, tag));
}

/// The first direct child with both that name and that tag.
Node* findChild(const Node* parent, std::string_view name, int tag);

}  // namespace sb
