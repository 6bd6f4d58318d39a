#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "appwall/app_feed.h"
#include "engine/scene/sprite.h"

// What all views of promoted apps do to a slot, the node that shows one app. A slot takes its app's name, which can be
// anything: near slots, nodes are looked up as direct children and told apart by identity, never by a search for a
// name.

namespace sb {

inline constexpr std::string_view kSpinnerName = "app_loading";
/// How often a view looks whether its lists have come.
inline constexpr float kListPollSeconds = 0.1f;
/// For a spinner that wanders from slot to slot.
inline constexpr int kFaintSpinnerOpacity = 155;

/// The most bytes of a name that a small caption shows.
inline constexpr std::size_t kShortCaption = 18;
/// Far more than any real name has; it keeps a page of text from being laid out.
inline constexpr std::size_t kWholeCaption = 120;

Sprite* addSpinner(Node& parent);
/// Shows a wandering spinner on the slot's frame, its child "kuang".
void showSpinnerOn(Node& spinner, const Node& slot);

/// Gives the slot the app's name, and writes that on the caption, a text node.
void nameSlot(Node& slot, Node* caption, const APP_TYPE& app, std::size_t mostBytes);

/// Stretches the app's icon over the frame's content, behind the frame. `slack` pixels of the icon are left free.
Sprite* addIconBehind(Node& frame, const APP_TYPE& app, float slack = 0);

/// Has the phone open the first app of these lists that the slot is named after.
void openAppOf(const Node& slot, std::initializer_list<const AppFeed*> feeds);

}  // namespace sb
