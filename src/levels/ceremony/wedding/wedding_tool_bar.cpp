/*
 * Runs the three drag tools of the wedding. A drag begins in onToolTaken, onToolMoved tests it
 * against the current tool's target, and a hit ends the drag and starts the kiss, the pour or the
 * toss. Kiss and pour are timed sequences that run on the bar itself and report by word as they
 * go: the kiss to the parent, the pour to the wine tower. Targets are looked up by name each time
 * in the parent's scene or in the tower, so the tower has to be open while the bottle is in use.
 */
#include "levels/ceremony/wedding/wedding_tool_bar.h"

#include "engine/loader/scene_file.h"
#include "levels/ceremony/wedding/wine_tower_view.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr Vec2 kShowPosition{602.5f, 593};
constexpr Vec2 kHideOffset{200, 0};
constexpr float kDragScale = 1.2f;
constexpr float kTargetDiameter = 100;

// The kiss
constexpr float kStep = 50;
constexpr float kStepSeconds = 0.5f;
constexpr float kKissSeconds = 1;
constexpr float kHeartSwell = 1.2f;
constexpr float kHeartBeatSeconds = 0.75f;

// The pour
constexpr const char* kPourFile = "l_csb/daojiu_anim.csb";
constexpr std::string_view kPourSound = "Velmora/daoshui.mp3";
constexpr float kTiltSeconds = 0.5f;
// Has to outlast the filling of the tower, which takes 0.5 + 1 + 1.5 + 2 = 5 seconds, because the
// word that sinks the tower follows soon after the pour.
constexpr float kPourSeconds = 7.5f;

struct BottlePart {
  std::string_view picture;
  Vec2 position;
  int z;
};

/// The foot, the wine and the cork, behind the glass.
constexpr BottlePart kBottleParts[] = {
    {"l_5/jiuta/hongjiu/l_hj_4.png", {176.5f, 26}, -3},
    {"l_5/jiuta/hongjiu/l_hj_3.png", {120, 82}, -2},
    {"l_5/jiuta/hongjiu/l_hj_1.png", {3, 195.5f}, -1},
};

/// One of the two steps up to the other with closed eyes, and back.
void stepUp(Node* person, float step) {
  // The person arrives after 0.5 s, stays for 1 s and is back after 2 s, the moment at which the
  // sequence in kiss() ends.
  person->run(sequence(moveBy(kStepSeconds, {step, 0}), delay(kKissSeconds), moveBy(kStepSeconds, {-step, 0})));
  Node* eyelids = find(person, "biyan");
  // An action still running on the eyelids could show or hide them at the wrong time during the
  // kiss. For the groom, kiss() calls addZhaYan again at the end.
  eyelids->stopAllActions();
  eyelids->run(sequence(delay(kStepSeconds), show(), delay(kKissSeconds), hide()));
}

}  // namespace

void MUVGAMEJieHunUIView::onRun() {
  loadUI("l_csb/5_ui_guonei.csb", ALIGNTYPE::Right, SCALETYPE::Contain);
  init_all_vec(kShowPosition, kHideOffset, kHideOffset);
}

Node* MUVGAMEJieHunUIView::findInHall(std::string_view name) const {
  return find(parentView()->getUINode(), name);
}

Node* MUVGAMEJieHunUIView::findTarget() const {
  switch (getCurrentTool()) {
    case kKiss:
      return findInHall("xin");
    case kBottle:
      return find(getParent()->getChildByName(MUVGAMEJieHunJiuTaView::kName), "daojiu_pos");
    default:
      return find(findInHall("nv"), "shouna");
  }
}

bool MUVGAMEJieHunUIView::isOnTarget(const Touch& touch) const {
  // The bouquet has to hit the node of the hand itself. The other two only need to come within a
  // circle round their target, so a diameter of 100 accepts a point up to 50 away.
  const Vec2 point = getDropPoint(touch, getCurrentTool() == kBottle ? kBottleMouth : kCopyCentre);
  return getCurrentTool() == kBouquet ? getIsClickNode(findTarget(), point)
                                      : getIsClickNodeCircle(findTarget(), point, kTargetDiameter);
}

void MUVGAMEJieHunUIView::tellTower(std::string_view word) const {
  if (auto* tower = getParent()->getChildByName<BaseView>(MUVGAMEJieHunJiuTaView::kName)) tower->callback(word);
}

void MUVGAMEJieHunUIView::onToolTaken(const Touch& touch) {
  if (getCurrentTool() == kBottle) {
    takeBottle(touch);
  } else {
    onDropBegin(touch, {.scale = kDragScale});
  }
  ParManager::addGuideTiShi(findTarget(), 1);
}

void MUVGAMEJieHunUIView::takeBottle(const Touch& touch) {
  onDropBegin(touch, {.picture = "l_5/jiuta/hongjiu/l_hj_2.png"});
  // The parts are added to the drag copy, so onDropBegin has to come first. Their negative z puts
  // them behind the glass, which is the copy's own picture.
  for (const auto& [picture, position, z] : kBottleParts) addCopyPart(picture, position, z);
}

void MUVGAMEJieHunUIView::onToolMoved(const Touch& touch) {
  if (getCurrentTool() == kKiss) ParManager::addGuideTiShi(findTarget(), 1);
  if (!isOnTarget(touch)) return;
  ParManager::removeGuideTiShi();
  // The switch below reads the current tool after this call, so ending the drag must not move the
  // bar on to another tool.
  consumeDrop();
  switch (getCurrentTool()) {
    case kKiss:
      return kiss();
    case kBottle:
      return pour();
    default:
      return tellParent("diuhua_anim");
  }
}

void MUVGAMEJieHunUIView::onToolReleased() {
  if (getCurrentTool() == kBouquet) ParManager::removeGuideTiShi();
}

void MUVGAMEJieHunUIView::kiss() {
  // The heart starts at scale 0, so the first beat grows it from nothing to 1.2. One beat up and
  // down takes 1.5 s, which is just when part() stops it.
  findInHall("xin")->run(repeatForever(scaleTo(kHeartBeatSeconds, kHeartSwell), scaleTo(kHeartBeatSeconds, 1)));
  // Opposite signs bring the two together: each moves 50, so the gap closes by 100.
  stepUp(findInHall("nv"), -kStep);
  stepUp(findInHall("nan"), kStep);

  const auto meet = [this] {
    sounds().playEffect("Velmora/qinwen.mp3");
    ParManager::addParticle("Velmora/particle_qinwen.plist", findInHall("xin"));
  };
  const auto part = [this] {
    Node* heart = findInHall("xin");
    // The beat repeats for ever and would pull against the shrinking that follows.
    heart->stopAllActions();
    heart->run(scaleTo(kStepSeconds, 0));
    sounds().playEffect("renrenhappy.mp3");
  };
  const auto finish = [this] {
    EffectManager::addZhaYan(find(findInHall("nan"), "biyan"));
    tellParent("qinwen_over");
  };
  run(sequence(after(kStepSeconds, meet), after(kKissSeconds, part), after(kStepSeconds, finish)));
}

void MUVGAMEJieHunUIView::pour() {
  // The poured bottle belongs to its place in the tower, so the bar keeps only a weak handle to it
  // for the later change of animation.
  const Weak<Node> bottle = findTarget()->addChild(loadScene(kPourFile));
  bottle->run(timeline(kPourFile, {.range = "start_anim"}));

  const auto start = [this] { tellTower("hongjiu_anim_play"); };
  const auto stop = [bottle] {
    bottle->stopAllActions();
    bottle->run(timeline(kPourFile, {.range = "end_anim"}));
  };
  // The wine starts to rise at 0.5 s, the bottle tilts back at 8 s and the tower is told to sink
  // at 8.5 s, when the bottle has had its half second to finish.
  run(sequence(after(kTiltSeconds, start), loopSound(kPourSeconds, kPourSound), call(stop),
               after(kTiltSeconds, [this] { tellTower("hongjiu_remove"); })));
}

}  // namespace sb
