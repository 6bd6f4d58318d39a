/*
 * Clears the beach of crabs by carrying them to a bin. Moving the tongs has two phases, told apart
 * by whether a crab hangs on the dragged picture: empty tongs pick up a crab in reach, full ones
 * have their tip tested against the bin's mouth. The crab on the beach is only hidden and a
 * wriggling copy is carried, so letting go can bring the original back. The bin leaves once no
 * visible crab remains and the last fall has ended.
 */
#include "levels/courtship/evening/tongs.h"

#include "engine/core/random.h"
#include "engine/loader/scene_file.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

constexpr std::string_view kCrabs = "pangxie_root";
constexpr std::string_view kCrabName = "pangxie";

constexpr Vec2 kTip{-0.68f, 0.24f};
constexpr float kReach = 80;
constexpr Vec2 kLowerArm{95, 14};
/// In front of a crab that is held.
constexpr int kLowerArmZ = 2;
constexpr Vec2 kBetweenArms{28, 20};
constexpr float kCrabReturns = 0.3f;

constexpr float kBinEnters = 0.5f;
constexpr float kBinLeaves = 0.75f;
constexpr Vec2 kBinFloor{0, 40};
/// A crab turns its somersault about a point above its shell.
constexpr Vec2 kBelowPivot{0, -20};
// The time tumbleInto takes: a fall of 1, the bounce with its late somersault of 0.7 + 1 = 1.7,
// and another fall of 1.
constexpr float kLastCrabSettles = 3.7f;

Node* addWrigglingCrab(Node& parent, Vec2 position) {
  Node* crab = parent.addChild(loadScene(Beach::kCrabFile));
  crab->setName(kCrabName);
  crab->setPosition(position);
  crab->run(timeline(Beach::kCrabFile, {.range = "anim_2", .loop = true}));
  return crab;
}

/// For the holder of a crab: it falls in, bounces back out, turns a somersault and falls in for good.
Action tumbleInto(const Weak<Node>& bin, Vec2 mouth) {
  constexpr float kMove = 1;
  constexpr float kIntoMove = 0.7f;
  const auto thump = [bin] {
    EffectManager::playToFlatToInit(bin);
    sounds().playEffect("Velmora/duang.mp3");
  };
  // The thump comes 0.7 seconds into the fall of 1, not at its end; as the fall is used twice, it
  // sounds twice.
  const Action fall = spawn(moveTo(kMove, kBinFloor).eased(easeIn(6)), after(kIntoMove, thump));
  const Action bounce = moveTo(kMove, mouth).eased(easeOut(9));
  const Action somersault = rotateBy(kMove, 360).eased(easeInOut(4));
  return sequence(fall, spawn(bounce, sequence(delay(kIntoMove), somersault)), fall);
}

}  // namespace

void Tongs::take(const Touch& touch) {
  bar().onDropBegin(touch, {.picture = "l_1/sy/l_jz_2.png"});
  bar().addCopyPart("l_1/sy/l_jz_1.png", kLowerArm, kLowerArmZ);
  for (const Node* crab : beach().visibleChildrenOf(kCrabs)) beach().addHint(crab);
}

void Tongs::move(const Touch& touch) {
  if (getHeldCrab()) bar().unmirrorCopy();
  const Vec2 tip = bar().getDropPoint(touch, kTip);
  if (getHeldCrab()) {
    // A crab falls into the bin's inside; a bin without one takes none.
    if (beach().get("laji_root") && BaseView::getIsClickNodeCircle(beach().get("chufa"), tip, kReach)) dropIntoBin();
  } else if (Node* crab = beach().childNear(kCrabs, tip, kReach)) {
    pickUp(*crab);
  }
}

void Tongs::release() {
  for (const Node* crab : beach().visibleChildrenOf(kCrabs)) beach().removeHint(crab);
  const Node* held = getHeldCrab();
  if (!held) return;
  // The tag is copied now, because the held crab hangs on the dragged picture and need not exist
  // when the timer fires.
  bar().run(after(kCrabReturns, [this, tag = held->getTag()] {
    Node* crab = findChild(beach().get(kCrabs), kCrabName, tag);
    if (!crab) return;
    crab->setVisible(true);
    beach().addHint(crab);
  }));
}

Node* Tongs::getHeldCrab() const {
  return bar().getDropingView()->getChildByName(kCrabName);
}

void Tongs::pickUp(Node& crab) {
  sounds().playClickToolDouDou();
  sounds().playEffect(randomBelow(2) == 1 ? "Velmora/jiapangxie2.mp3" : "Velmora/jiapangxie1.mp3");
  beach().removeHint(&crab);
  crab.setVisible(false);
  // The copy carries the original's tag, by which release finds the hidden crab again.
  addWrigglingCrab(*bar().getDropingView(), kBetweenArms)->setTag(crab.getTag());
  if (const Node* bin = beach().get("lajitong"); bin && !bin->isVisible()) bringBin();
}

void Tongs::bringBin() {
  sounds().playAddTool();
  EffectManager::EnterRole(beach().get("lajitong"), ENTER_DIRECTOR::Left, kBinEnters);
  bar().run(after(kBinEnters, [this] { ParManager::addGuideTiShi(beach().get("chufa"), 1); }));
}

void Tongs::dropIntoBin() {
  ParManager::removeGuideTiShi();
  sounds().playClickToolDouDou();
  getHeldCrab()->removeFromParent();

  // The holder does the moving and turning; the crab hangs 20 below its origin, so the rotation
  // swings it round that point.
  Node* holder = beach().get("laji_root")->addChild(make<Node>());
  holder->setWorldPosition(beach().get("chufa")->getWorldPosition());
  addWrigglingCrab(*holder, kBelowPivot);
  holder->run(tumbleInto(beach().get("lajitong"), holder->getPosition()));

  // The dropped crab was hidden when it was picked up, so no visible crab here means that this was
  // the last.
  if (!beach().visibleChildrenOf(kCrabs).empty()) return;
  bar().setToolUsed(true);
  bar().run(after(kLastCrabSettles, [this] { dismissBin(); }));
}

void Tongs::dismissBin() {
  EffectManager::OutRole(beach().get("lajitong"), ENTER_DIRECTOR::Left, kBinLeaves);
  bar().finishTool();
}

}  // namespace sb
