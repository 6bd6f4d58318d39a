#pragma once

#include <functional>
#include <string_view>

#include "player/player.h"
#include "toolkit/drag/drop_view.h"
#include "toolkit/list/list_icon_view.h"

// Moves on the toolkit's pieces, for the scripts of the levels. Those that grab, lift or take leave the finger down,
// with a floating copy under it; the script goes on with `carryTo` or `rub`, and ends with `player.release()`.

namespace sb {

// The floating copy

/// Null when there is none, or while an animation stands in for it.
Node* copyInHand();
/// Brings a point of the copy (as in `getDropPoint`) to the world point. Stops early if the copy is used up.
void carryTo(Hand& hand, Vec2 point, Vec2 tip = kCopyCentre);
/// The same, to the target's position.
void carryTo(Hand& hand, const Node* target, Vec2 tip = kCopyCentre);
/// Rubs that point of the copy over the target's box once, or until `isDone` or the copy is used up. Does nothing
/// when the copy is used up already, as the target may have gone with it.
void rub(Hand& hand, const Node* target, Vec2 tip = kCopyCentre, float spacing = 24,
         const std::function<bool()>& isDone = {});

// The item list

/// The kind that the list shows, once it has slid in; 0 while it is closed or on its way.
int openListKind();
/// The numbers of its icons that are not used up.
std::vector<int> usableIcons();
/// Waits or scrolls until the icon is well inside the list.
ListIconView* bringIconIntoView(Hand& hand, int number);
/// Taps an icon, after unlocking it if need be.
void pickIcon(Player& player, int number);
/// The same for one that follows the seed. Answers its number.
int pickAnyIcon(Player& player);
/// Pulls an icon out of the list, after unlocking it if need be.
void grabIcon(Player& player, int number);

// The paged tool panel

/// A panel is in its place and takes touches.
bool isPanelReady();
/// Swipes the pages until the tool is in view.
Node* turnToTool(Hand& hand, std::string_view name);
void tapTool(Hand& hand, std::string_view name);
/// Drags the tool up out of the panel.
void liftTool(Hand& hand, std::string_view name);

// The tool bar

/// The tool that may be taken now; null while the bar is away or busy.
Node* currentBarTool();
/// Presses it.
void takeBarTool(Hand& hand);

// Gestures

/// Traces the swipe prompt, if one is waiting, and answers whether one was.
bool traceSwipePrompt(Hand& hand);
/// Carries the copy's tip round the shown children of a figure's group of points, until the figure is closed.
void joinDots(Hand& hand, Node* points, Vec2 tip);

}  // namespace sb
