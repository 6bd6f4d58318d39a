/*
 * Plays scene 13 from what is on show: an open list means choosing the ring, a tool in the bar is
 * carried to its target, and otherwise the bouquet is tossed when its prompt appears. The waits
 * between marks let each animation reach the moment that is marked.
 */
#include "levels/ceremony/wedding/wedding_tool_bar.h"
#include "player/moves.h"
#include "player/script.h"

namespace sb {
namespace {

// Takes at least two moves: one picks a ring, and a later one confirms it when the OK button is
// ready.
void chooseRing(Player& player) {
  if (Node* ok = sight::find("btn_ok"); sight::isReady(ok)) {
    player.wait(1);
    player.mark("ring chosen");
    player.tap(ok);
    player.wait(2.5);
    player.mark("exchange");
    player.wait(2);
    player.mark("ring on");
  } else {
    player.mark("rings");
    pickAnyIcon(player);
  }
}

/// Carries the bar's tool to the target and watches what follows.
void useTool(Player& player, const std::string& step, std::string_view target, double watch, Vec2 tip = kCopyCentre) {
  player.mark(step);
  takeBarTool(player);
  carryTo(player, sight::find(target), tip);
  player.release();
  player.wait(watch);
  player.mark(step + " used");
}

void playWedding(Player& player) {
  if (openListKind() != 0) {
    chooseRing(player);
  } else if (const Node* tool = currentBarTool()) {
    // The tag picks the target and how long to watch; any tag other than the kiss and the bottle
    // is played as the bouquet.
    switch (tool->getTag()) {
      case MUVGAMEJieHunUIView::kKiss:
        return useTool(player, "kiss", "xin", 0.9);
      case MUVGAMEJieHunUIView::kBottle:
        return useTool(player, "bottle", "daojiu_pos", 5, MUVGAMEJieHunUIView::kBottleMouth);
      default:
        return useTool(player, "bouquet", "shouna", 0);
    }
  } else if (sight::find("click_head")) {
    player.mark("toss");
    // The tap goes to the position of penghua_root; click_head only tells that the toss is
    // possible.
    player.tap(sight::find("penghua_root")->getWorldPosition());
    player.wait(2.2);
    player.mark("flight");
    player.wait(2.2);
    player.mark("catch");
  }
}

const Script kWedding({.scene = 13, .move = playWedding});

}  // namespace
}  // namespace sb
