/*
 * Plays scene 11 one step at a time, judging by what is on the screen: a swipe prompt comes first,
 * then the open list, then the tool in the bar. Nothing is remembered between calls, so the script
 * can go on from a half-done step.
 */
#include <fmt/core.h>

#include "levels/ceremony/bouquet/bouquet_list.h"
#include "levels/ceremony/bouquet/bouquet_tool_bar.h"
#include "player/moves.h"

namespace sb {
namespace {

using Bar = MUVGAMEShouPengHuaUIView;
using Kind = MUVGAMEShouPengHua_LIST;

/// The slot that blinks while its flower is in the hand.
Node* findBlinkingSlot(int number) {
  // Several layers may have a child with this tag; the one that is shown and running an action is
  // taken.
  for (Node* layer : sight::findAll(sight::screen(), "huaceng_root")) {
    Node* slot = layer->getChildByTag(number);
    if (slot && slot->isShown() && slot->isRunningActions()) return slot;
  }
  return nullptr;
}

void placeFlower(Player& player) {
  const std::vector<int> flowers = usableIcons();
  if (flowers.empty()) return;
  const int number = player.chooseFrom(flowers);
  grabIcon(player, number);
  // Looked for after the grab, since the slot does not blink before it. If none is found, the
  // flower is let go and a later call tries again.
  if (const Weak<Node> slot = findBlinkingSlot(number)) {
    player.mark(fmt::format("layer_{}", slot->getParent()->getTag()));
    carryTo(player, slot);
  }
  player.release();
}

void choose(Player& player, std::string_view what) {
  // Takes two calls or more: one picks an icon while there is no button, and a later one presses
  // the button. While the button is there but not ready, nothing is done.
  if (Node* ok = sight::find("btn_ok"); !ok) {
    player.mark(what);
    pickAnyIcon(player);
    player.wait(1);
  } else if (sight::isReady(ok)) {
    player.mark(fmt::format("{}_chosen", what));
    player.tap(ok);
  }
}

void useTool(Player& player, int tool) {
  player.mark(fmt::format("tool_{}", tool));
  takeBarTool(player);
  if (tool == Bar::kScissors) {
    // Read before the cut, so that the mark after the wait names the cut that was made, even if
    // the flower has changed by then.
    const bool thorny = !sight::find("quci_hua");
    carryTo(player, sight::find(thorny ? "jianci_pos" : "jianzhiye_pos"), Bar::kBlades);
    player.wait(1.5);
    player.mark(thorny ? "thorns" : "leaves");
  } else if (tool == Bar::kWire) {
    carryTo(player, sight::find("tiesi_sy"));
    player.wait(1);
    player.mark("wire");
  }
  player.release();
}

void playBouquet(Player& player) {
  if (traceSwipePrompt(player)) return;
  switch (static_cast<Kind>(openListKind())) {
    case Kind::Flowers:
      return placeFlower(player);
    case Kind::Wrappings:
      return choose(player, "wrapping");
    case Kind::Decorations:
      return choose(player, "decoration");
    default:
      // With no tool to take, the call does nothing and the player asks again after its pause.
      if (const Node* tool = currentBarTool()) useTool(player, tool->getTag());
  }
}

const Script kBouquet({.scene = 11, .move = playBouquet});

}  // namespace
}  // namespace sb
