/*
 * Plays scene 7, the making of a suit, by reading the next step off the nodes on show. No progress
 * is kept between moves: the measurements taken, the open figure and the tool in the bar are all
 * looked up again. Each step is one press, carry and release, or one tap, and a move that
 * recognises nothing does nothing.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "player/moves.h"
#include "player/script.h"
#include "shell/view/find.h"

namespace sb {
namespace {

constexpr Vec2 kTapeTip{-0.25f, -0.12f};
constexpr Vec2 kShearsTip{-0.55f, 0.57f};
constexpr Vec2 kChalkTip{-0.75f, 0.75f};

/// The notebook tells how many measurements have been taken.
void measure(Player& player, Node* tape) {
  constexpr float kLongestPull = 290;
  // The visible numbers are the measurements already taken, and places are tagged from 1: with two
  // numbers showing, the tape belongs at place 3.
  const auto taken = std::ranges::count_if(find(sight::screen(), "shuzhi_text_root")->getChildren(), &Node::isVisible);
  const Node* place = sight::find("celiang_pos", static_cast<int>(taken) + 1);
  // Each measurement takes two moves. A tape more than 1 away from its place is carried there; the
  // next move finds it in place and pulls it.
  if (distance(tape->getWorldPosition(), place->getWorldPosition()) > 1) {
    player.mark(fmt::format("place tape {}", taken + 1));
    player.press(tape);
    carryTo(player, place);
  } else {
    const Node* band = sight::find("chizi_changdu");
    // The end is given in the tape's own coordinates, so the pull follows the tape however it is
    // turned.
    const Vec2 end = tape->toWorld({band->getX(), -kLongestPull});
    player.press(band->getWorldPosition());
    // Stops halfway so that the mark falls on a tape that is partly pulled out.
    player.moveTo(player.position() + (end - player.position()) / 2.0f);
    player.mark(fmt::format("pull tape {}", taken + 1));
    player.moveTo(end);
  }
  player.release();
  player.wait(0.6);
}

void chooseCloth(Player& player) {
  const std::vector<Node*> swatches = sight::findAll(sight::screen(), "bupi_xuanze");
  // Swatches that are still moving are left for a later move.
  if (std::ranges::any_of(swatches, &Node::isRunningActions)) return;
  player.mark("cloths");
  Node* swatch = player.chooseFrom(swatches);
  player.unlock(swatch);
  player.press(swatch);
  carryTo(player, sight::find("bupidakai_root"));
  player.release();
  player.wait(1);
}

/// The group of points that shows any.
Node* openFigure() {
  for (Node* points : sight::findAll(sight::screen(), "dian_root")) {
    if (std::ranges::any_of(points->getChildren(), &Node::isVisible)) return points;
  }
  return nullptr;
}

void followFigure(Player& player, std::string_view work, Vec2 tip) {
  Node* points = openFigure();
  // Without an open figure the tool is still moved, to the middle, and useTool then releases it
  // there.
  if (!points) return player.moveTo(player.game().window().center());
  player.waitUntil("the points", [&] { return std::ranges::none_of(points->getChildren(), &Node::isRunningActions); });
  player.mark(fmt::format("{} {}", work, points->getParent()->getTag()));
  joinDots(player, points, tip);
}

// The name is a copy, so it stays valid even if the tool's node goes while the tool is in use.
void useTool(Player& player, const std::string name) {
  constexpr float kIronRows = 150;
  player.mark(name);
  takeBarTool(player);
  if (name == "pichi_ui") {
    carryTo(player, sight::find("chizi"), kTapeTip);
  } else if (name == "jiandao_ui") {
    carryTo(player, sight::find("l_pc_1_40_188"), kShearsTip);
  } else if (name == "fenbi_ui") {
    followFigure(player, "chalk", kChalkTip);
  } else if (name == "jiandao2_ui") {
    followFigure(player, "cut", kShearsTip);
  } else if (name == "zhenxian_ui") {
    carryTo(player, sight::find("chufa_node"));
  } else {
    // Any other tool is used as the iron: it is first carried to the garment, then rubbed over it.
    carryTo(player, sight::find("yifu_fengren"));
    player.mark("ironing");
    rub(player, sight::find("yifu_fengren"), kCopyCentre, kIronRows);
  }
  player.release();
}

void threadNeedle(Player& player, const Weak<Node> thread) {
  constexpr float kAim = 5;
  const float eye = sight::find("panduan_node")->getY();
  // With the eye at 400, the tap comes while the thread is between 395 and 405. The wait also ends
  // if the thread is gone, which the weak reference tells.
  player.waitUntil("the thread to pass the eye", [&] { return !thread || std::abs(thread->getY() - eye) < kAim; });
  player.mark("threading");
  player.tap(player.game().window().center());
}

void playSuit(Player& player) {
  // The tool in the bar comes before everything else, since nodes that later branches look for,
  // such as the tape, may be on show as well.
  if (const Node* tool = currentBarTool()) {
    useTool(player, tool->getName());
  } else if (Node* thread = sight::find("xian")) {
    threadNeedle(player, thread);
  } else if (sight::findType("HuaDong")) {
    player.wait(0.5);
    player.mark("seam");
    // The button is sought only below the cloth view; without that view the chained lookup gives
    // null, which is not ready.
    traceSwipePrompt(player);
  } else if (Node* ok = sight::find(sight::find("buliao_view"), "btn_ok"); sight::isReady(ok)) {
    player.wait(0.5);
    player.mark("cloth chosen");
    player.tap(ok);
  } else if (sight::find("buliao_view") && !sight::find("bupidakai")) {
    chooseCloth(player);
  } else if (sight::find("chizi") && sight::find("move_head")) {
    measure(player, sight::find("chizi"));
  }
}

const Script kSuit({.scene = 7, .move = playSuit});

}  // namespace
}  // namespace sb
