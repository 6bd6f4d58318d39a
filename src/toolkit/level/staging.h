#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/action/action.h"
#include "engine/scene/node.h"

// Small moves of stagecraft that the levels share. A null node is left alone.

namespace sb {

/// How long most levels stand on screen before their first step opens.
inline constexpr float kOpeningDelay = 1.2f;

/// Changes the view behind the transition sweep: `swap` runs after half a second, under cover, and `next` a second
/// and a half later, when the sweep has passed. `owner` keeps the time.
void changeView(Node& owner, std::function<void()> swap, std::function<void()> next = {});

/// Hides the first node of each name below the root.
void hideNamed(Node* root, std::initializer_list<std::string_view> names);
void hideChildren(Node* node);
/// Readies the node for a later fade: shown, but fully transparent.
void showTransparent(Node* node);
/// Shows the node, fully transparent, and fades it to the opacity.
void fadeInFromNothing(Node* node, float seconds, int opacity = kOpaque);
/// Stops what the node is doing, fades it out, and leaves it hidden but opaque, so that it can blink again.
void fadeOutAndHide(Node* node, float seconds);
/// A blinking place has been filled: it stops, fully opaque.
void stopBlinking(Node* place);
/// Puts the node where the marker is on screen.
void moveOnto(Node* node, const Node* marker);
/// The node grows from nothing to its natural size with a small hop.
void hopIn(Node* node, float height);
/// Adds a scene file at the parent's origin, with its whole timeline playing.
Node* addAnimation(Node& parent, const std::string& file, bool loop = false);
/// Loops the sound effect for as long as the action lasts.
Action loopSound(float seconds, std::string_view file);
/// The particle system emits for that long in all, and removes itself when its last particle has died.
void finishParticles(Node* particles, float seconds = 0);

}  // namespace sb
