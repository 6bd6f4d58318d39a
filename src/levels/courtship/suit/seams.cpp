// The sewing: each seam is brought under the needle, and a swipe along it feeds the suit through the machine.

#include "engine/loader/scene_file.h"
#include "levels/courtship/suit/suit_view.h"
#include "levels/courtship/suit/workshop.h"
#include "shell/effects/particle_manager.h"
#include "shell/view/game_helper.h"
#include "toolkit/gesture/swipe_prompt.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr int kSeams = 4;
/// The seam that turns a corner.
constexpr int kCornerSeam = 3;

// Stitches, feeding, noise and snippets all take this long, so that they begin and end together.
constexpr float kSewingSeconds = 1;
constexpr float kCarrySeconds = 0.75f;
constexpr float kFadeSeconds = 0.5f;
constexpr std::string_view kMachineSound = "Velmora/zhen.mp3";

/// The suit moves against the seam, whose points are tagged in order, so that the seam passes under the needle.
Action feedThrough(const Node& seam) {
  // The children must be the seam's points and nothing else, tagged from 1 without gaps: three
  // points make two legs of 0.5 s each, whatever their lengths. With fewer than two points the
  // loop is skipped, so nothing is divided by zero.
  const int legs = static_cast<int>(seam.getChildren().size()) - 1;
  std::vector<Action> moves;
  for (int leg = 1; leg <= legs; ++leg) {
    const Vec2 way = seam.getChildByTag(leg + 1)->getPosition() - seam.getChildByTag(leg)->getPosition();
    moves.push_back(moveBy(kSewingSeconds / static_cast<float>(legs), -way));
  }
  return sequence(std::move(moves));
}

}  // namespace

Node* MUVGAMEXiFuView::getMachine() const {
  return find(getMakingView(), "fengrenji_anim_node");
}

Node* MUVGAMEXiFuView::getSuit() const {
  return find(getMakingView(), "yifu_fengren");
}

void MUVGAMEXiFuView::bringOutMachine() {
  constexpr float kMachineSpeed = 2;
  toolBar_->consumeDrop();
  const auto swap = [this] {
    hideNamed(getMakingView(), {"caijianbuliao"});
    Node* machine = getMachine();
    for (Node* node : {getSuit(), machine, find(getMakingView(), "machine_bed")}) node->setVisible(true);
    machine->run(timeline("l_csb/fengrenji_anim.csb", {.range = "fengren", .loop = true, .speed = kMachineSpeed}));
    // The looping timeline is started and held at once, so that runMachine has only to resume and
    // pause it.
    machine->pause();
    hideNamed(machine, {"xian1", "xian2"});
  };
  changeView(*this, swap, [this] { toolBar_->ShowUIEnd(); });
}

void MUVGAMEXiFuView::threadMachine() {
  for (const char* thread : {"xian1", "xian2"}) fadeInFromNothing(find(getMachine(), thread), kFadeSeconds);
  callback("move_fengren_yifu");
}

// Prepares the seam after those already sewn, without counting it; sewSeam counts it when the
// swipe's word arrives.
void MUVGAMEXiFuView::bringSeamUnderNeedle() {
  constexpr float kPauseSeconds = 0.5f;
  constexpr float kCarryEaseRate = 4;
  const int seam = seamCount_ + 1;
  const auto carry = [this, seam] {
    Node* suit = getSuit();
    const Vec2 start = suit->toLocal(find(suit, "node_root", seam)->getChildByTag(1)->getWorldPosition());
    // A node's position is where its anchor lies, so with the anchor on the seam's first point a
    // plain move brings that point to the needle. In a suit of 400 by 600, a start at (100, 300)
    // gives the anchor (0.25, 0.5).
    GameHelper::reset_anchorpoint(suit, start / suit->getContentSize().at({1, 1}));
    const Vec2 needle = find(getMakingView(), "fengrenji_chufa_node")->getPosition();
    suit->run(moveTo(kCarrySeconds, needle).eased(easeInOut(kCarryEaseRate)));
  };
  const auto prompt = [this, seam] {
    createJianTouWithTag(seam == kCornerSeam ? SwipeShape::Hook : SwipeShape::Line, this,
                         find(getMakingView(), "tishi", seam), 1, "fengren_jiantou");
  };
  // The arrow waits until the suit has arrived, 1.25 s in, so that no swipe can start the sewing
  // while the suit is still being carried.
  run(sequence(after(kPauseSeconds, carry), after(kCarrySeconds, prompt)));
}

void MUVGAMEXiFuView::sewSeam() {
  // Counted first, so that seamCount_ is the number of the seam being sewn in the lookups below.
  ++seamCount_;
  Node* suit = getSuit();
  Node* stitches = find(suit, "fengren_xuxian", seamCount_);
  showTransparent(stitches);
  stitches->run(sequence(fadeIn(kSewingSeconds),
                         call([](Node& sewn) { ParManager::addWanChengXiaoParticle(&sewn, true); }),
                         fadeOut(kFadeSeconds)));
  runMachine();
  suit->run(feedThrough(*find(suit, "node_root", seamCount_)));
  run(after(kSewingSeconds, [this] { seamCount_ == kSeams ? putMachineAway() : callback("move_fengren_yifu"); }));
}

void MUVGAMEXiFuView::runMachine() {
  getMachine()->resume();
  run(loopSound(kSewingSeconds, kMachineSound));
  workshop::dropSnippets(find(getMachine(), "fengren_par"), kSewingSeconds);
  run(after(kSewingSeconds, [this] {
    getMachine()->pause();
    // Snippets still in the air are cleared when the machine stops.
    find(getMachine(), "fengren_par")->removeAllChildren();
  }));
}

void MUVGAMEXiFuView::putMachineAway() {
  constexpr float kBeatSeconds = 1;
  // The anchor still lies on the start of the last seam. It goes back to the centre first, so that
  // the move home places the suit by its middle and not by that point.
  GameHelper::reset_anchorpoint(getSuit(), {0.5f, 0.5f});
  // The machine itself is paused, so its parts do the fading.
  for (const Ref<Node>& part : getMachine()->getChildren()) part->run(fadeOut(kFadeSeconds));
  find(getMakingView(), "machine_bed")->run(fadeOut(kFadeSeconds));
  const auto goHome = [this] { getSuit()->run(moveTo(kCarrySeconds, getMakingView()->getSuitHomePosition())); };
  // The way home takes 0.75 s and so fits into the 1 s beat before the sparkles.
  run(sequence(after(kFadeSeconds, goHome),
               after(kBeatSeconds, [this] { ParManager::addWanChengParticle(getSuit(), true); }),
               after(kBeatSeconds, [this] { toolBar_->ShowUIEnd(); })));
}

}  // namespace sb
