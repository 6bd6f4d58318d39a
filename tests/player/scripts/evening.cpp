/*
 * Plays scene 6 one step at a time. A tool in the bar goes first: its tag picks a job from a
 * table, and the job's function is called for one target after another while the copy is in the
 * hand. With no tool to take, the hand prompts on the screen and the things lying on the beach
 * tell what to drag or tap.
 */
#include "player/scripts/evening.h"

#include "player/moves.h"

namespace sb {
namespace {

constexpr Vec2 kRecordPlayerFoot{-0.25f, -0.12f};
constexpr double kLookSeconds = 0.6;

Node* onBeach(std::string_view name) {
  return sight::find(sight::screen(), name);
}

// Each of these works on one target, and answers false when none is left.

bool binCrab(Player& player) {
  // A crab that hangs in the copy already goes straight to the drop point; otherwise one is
  // fetched first.
  if (!sight::find(copyInHand(), "pangxie")) {
    const auto crabs = sight::findAll(onBeach("pangxie_root"), "pangxie");
    if (crabs.empty()) return false;
    carryTo(player, player.chooseFrom(crabs), kTongsTip);
  }
  player.wait(kLookSeconds);
  player.mark("crab in the tongs");
  carryTo(player, onBeach("chufa"), kTongsTip);
  return true;
}

bool fillPit(Player& player) {
  const auto pits = sight::findAll(sight::screen(), "kenghou");
  if (pits.empty()) return false;
  carryTo(player, player.chooseFrom(pits), kShovelTip);
  player.wait(kLookSeconds);
  player.mark("filling a pit");
  // The shovel is held over the pit until the sand is gone, so the next target is not started too
  // early.
  player.waitUntil("the sand", [] { return !onBeach("par_node"); });
  return true;
}

bool fillPlace(Player& player) {
  // A candle or rocket that is not ready stands for an empty place. `lightOne` reads the rockets
  // the other way round: a ready one is standing and can be lit.
  const auto ghosts = sight::findAllIf(sight::screen(), [](Node& node) {
    return (node.getName() == "candle" || node.getName() == "rocket") && !sight::isReady(&node);
  });
  if (ghosts.empty()) return false;
  carryTo(player, player.chooseFrom(ghosts));
  return true;
}

bool lightOne(Player& player) {
  std::vector<Node*> unlit = sight::findAll(sight::screen(), "lazhu_chufa");
  for (Node* rocket : sight::findAll(sight::screen(), "rocket")) {
    if (sight::isReady(rocket)) unlit.push_back(rocket);
  }
  if (unlit.empty()) return false;
  // Relies on `useTool`, which checks that there is a copy before each call.
  const Node& lighter = *copyInHand();
  // Turns the way from finger to flame into a share of the copy's size, as `carryTo` expects. An
  // offset of (30, 60) on a copy of 100 by 200 gives (0.3, 0.3).
  const Vec2 toFlame = sight::find("hh_par")->getWorldPosition() - player.position();
  carryTo(player, player.chooseFrom(unlit), toFlame / lighter.getContentSize().at(lighter.getScale()));
  return true;
}

bool putRecordPlayerDown(Player& player) {
  carryTo(player, onBeach("liushengji_da"), kRecordPlayerFoot);
  // Has no list of targets to run out of, so its job ends when the copy is used up or at the limit
  // of rounds.
  return true;
}

struct Job {
  std::string_view name;
  bool (*workOnOne)(Player&);
};

// In the order of the tools' tags.
constexpr Job kJobs[] = {{"tongs", binCrab},     {"shovel", fillPit},   {"candles", fillPlace},
                         {"rockets", fillPlace}, {"lighter", lightOne}, {"record player", putRecordPlayerDown}};

void useTool(Player& player, const Job& job) {
  constexpr int kMostTargets = 20;
  player.mark(std::string(job.name) + " in the bar");
  takeBarTool(player);
  // Right of the centre and off its height: in a window of 1000 by 600 the point is (700, 390).
  player.moveTo(player.game().window().center() * Vec2{1.4f, 1.3f});
  player.wait(kLookSeconds);
  player.mark(job.name);
  // The limit keeps a target that does not respond from holding the player here; what is left
  // waits for a later move.
  for (int count = 0; count < kMostTargets && copyInHand(); ++count) {
    if (!job.workOnOne(player)) break;
  }
  player.release();
}

void dragOnto(Player& player, std::string_view item, std::string_view place) {
  player.wait(kLookSeconds);
  player.press(onBeach(item));
  // If the press picked nothing up, the drag is skipped and a later move tries again.
  if (copyInHand()) carryTo(player, onBeach(place));
  player.release();
}

void playEvening(Player& player) {
  if (const Node* tool = currentBarTool()) {
    // Tags count from 1, so tag 5 gives entry 4, the lighter. A tag outside 1 to 6 would read past
    // the table.
    useTool(player, kJobs[tool->getTag() - 1]);
  } else if (sight::find("move_head") && onBeach("yanzhao_sy")) {
    // The same prompt serves two drags, so the item lying there decides which one is meant.
    player.mark("blindfold");
    dragOnto(player, "yanzhao_sy", "yanzhao_daishang");
  } else if (sight::find("move_head") && onBeach("die_sy")) {
    player.mark("disc");
    dragOnto(player, "die_sy", "die");
  } else if (sight::find("click_head")) {
    // One prompt again serves two taps: with `liushengji_xiao` on the screen the blindfold is
    // tapped, and without it `dongxi`.
    const bool isPlaying = onBeach("liushengji_xiao") != nullptr;
    player.wait(kLookSeconds);
    player.mark(isPlaying ? "blindfold off" : "record");
    player.tap(onBeach(isPlaying ? "yanzhao" : "dongxi"));
  } else if (sight::isReady(onBeach("jingya"))) {
    // Marks the step without touching anything; the player goes on waiting for the level to
    // complete.
    player.mark("proposal");
  }
}

const Script kEvening({.scene = 6, .move = playEvening, .finalLoops = {"Velmora/yanhua.mp3"}});

}  // namespace
}  // namespace sb
