/*
 * Creates particle systems from files, places them and plays the sound that goes with them. Nearly
 * all go on the effect layer at a point in world coordinates, which is taken once, so they do not
 * follow a node that moves later. Hints are kept apart by the name and tag copied from their
 * target, and the guide by one fixed name, so they can be found and removed without a stored
 * pointer.
 */
#include "shell/effects/particle_manager.h"

#include <fmt/core.h>

#include "engine/action/actions.h"
#include "engine/core/random.h"
#include "shell/layers/effect_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/view/find.h"

namespace sb {
namespace {

constexpr std::string_view kGuideName = "particle_guide";
constexpr std::string_view kChangeSound = "huanzhuang.mp3";
constexpr int kChangeSparkleKinds = 3;

std::string changeSparkle(int kind) {
  return fmt::format("particle/huanzhuang/particle_huanzhuang{}.plist", kind);
}

ParticleSystem* addAt(Node& parent, const std::string& file, Vec2 position, float scale) {
  ParticleSystem* system = parent.addChild(make<ParticleSystem>(file));
  system->setPosition(position);
  system->setScale(scale);
  return system;
}

ParticleSystem* addEffect(const std::string& file, Vec2 worldPoint, float scale) {
  return addAt(*EffectLayer::getInstance(), file, worldPoint, scale);
}

// Makes an effect shrink and grow with the window, as a fitted screen does. Callers that pass a
// plain number to addEffect keep that scale in any window.
float fitted(float scale) {
  return ScreenManager::getScreenSmallScale() * scale;
}

/// Starts at the node's bottom-left or bottom-right corner and crosses its box at every seventh of its height.
void addZigzag(const std::string& file, const Node& node, bool fromLeft) {
  constexpr int kSteps = 7;
  const auto point = [&node](int across, int up) {
    // Grid steps become fractions of the node's size: across 7 is the right edge, up 0 the bottom.
    // Converting through the node takes its own transform into account.
    return node.toWorld(node.getContentSize().at(Vec2(across, up) / static_cast<float>(kSteps)));
  };
  std::vector<Vec2> turns;
  for (int up = 1; up < kSteps; ++up) {
    // From the left, odd rows turn at 6/7 of the width and even rows at 1/7; from the right it is
    // mirrored. Rows 1 to 6 thus give six turns.
    const bool onRight = (up % 2 == 1) == fromLeft;
    turns.push_back(point(onRight ? kSteps - 1 : 1, up));
  }
  addEffect(file, point(fromLeft ? 0 : kSteps, 0), 1)->run(splineThrough(2, std::move(turns)));
}

}  // namespace

ParticleSystem* ParManager::addParticle(const std::string& file, Vec2 worldPoint) {
  return addEffect(file, worldPoint, fitted(1));
}

ParticleSystem* ParManager::addParticle(const std::string& file, const Node* node) {
  // The null result tells addChuXianParticle to leave out its sound too.
  return node ? addParticle(file, node->getWorldPosition()) : nullptr;
}

ParticleSystem* ParManager::addNodeParticle(const std::string& file, Node* parent, float fractionX, float fractionY) {
  // As a child of the node, the effect moves and scales with it.
  return parent ? addAt(*parent, file, parent->getContentSize().at({fractionX, fractionY}), 1) : nullptr;
}

void ParManager::letDieOut(ParticleSystem* system, float seconds) {
  if (!system) return;
  system->setDuration(seconds);
  // The system removes itself later, so a pointer to it must not be kept beyond this call.
  system->setRemoveWhenFinished(true);
}

void ParManager::addChuXianParticle(const Node* node) {
  if (addParticle("particle/chuxian/xiaoxing.plist", node)) sounds().playEffect("chuxian.mp3");
}

void ParManager::addWanChengXiaoParticle(const Node* node, bool withSound) {
  if (!node) return;
  // An even toss between two bursts keeps repeated successes from looking alike.
  addParticle(randomBelow(2) == 1 ? "wancheng/xiaochenggong3.plist" : "wancheng/xiaochenggong2.plist", node);
  if (withSound) sounds().playEffect("xiaochenggong.mp3");
}

void ParManager::addTongGuanPar(float /*unused*/, bool withSound) {
  addEffect("wancheng/tongguan1.plist", windowCenter(), ScreenManager::getScreenBigScale());
  if (withSound) sounds().playEffect("tongguan.mp3");
}

void ParManager::addHuanZhuangParticle(const Node* node, bool big) {
  if (!node) return;
  if (big) {
    addEffect("huanzhuang/huanzhuang.plist", node->getWorldPosition(), 0.5f);
    sounds().playEffect("huanyifu.mp3");
  } else {
    addParticle("huanzhuang/huanzhuangshi.plist", node);
    sounds().playEffect(kChangeSound);
  }
}

void ParManager::addHuanZhuangParticle2(const Node* node, bool big) {
  if (!node) return;
  if (big) {
    addZigzag("particle/huanzhuang/huansha.plist", *node, true);
    // This one starts in the opposite corner, so the two paths mirror each other and cross on the
    // way up.
    addZigzag(changeSparkle(kChangeSparkleKinds), *node, false);
    sounds().playEffect("huanzhuang_da.mp3");
  } else {
    // The random part is 0 to 2, so the kind is 1 to 3, the numbers that the files carry.
    addEffect(changeSparkle(1 + randomBelow(kChangeSparkleKinds)), node->getWorldPosition(), 1);
    sounds().playEffect(kChangeSound);
  }
}

void ParManager::addXiangLianPar(const Node* node, float scale) {
  if (!node) return;
  addEffect("huanzhuang/huanxie.plist", node->getWorldPosition(), fitted(scale));
  sounds().playEffect(kChangeSound);
}

void ParManager::addYanJingPar(const Node* face) {
  if (!face) return;
  // Offsets from the face's position as fractions of its size: for a face of 200 by 100, 50 to
  // either side and 11 below.
  constexpr Vec2 kEyes[] = {{-0.25f, -0.11f}, {0.25f, -0.11f}};
  for (const Vec2 eye : kEyes) {
    addParticle("huanzhuang/huanyanjing.plist",
                face->getParent()->toWorld(face->getPosition() + face->getContentSize().at(eye)));
  }
  sounds().playEffect(kChangeSound);
}

void ParManager::addEffTiShi(const Node* target, float scale) {
  addNodeTiShi(EffectLayer::getInstance(), target, scale);
}

void ParManager::removeEffTiShi(const Node* target) {
  removeNodeTiShi(EffectLayer::getInstance(), target);
}

void ParManager::addNodeTiShi(Node* container, const Node* target, float scale) {
  // A child with the same name and tag counts as the hint already there, so targets that share
  // both share one hint. In the target's own parent the target itself would match: no hint would
  // be added, and removeNodeTiShi would take the target out.
  if (!container || !target || findChild(container, target->getName(), target->getTag())) return;
  // Going through world coordinates puts the hint over the target even when the container has
  // another origin or scale.
  const Vec2 place = container->toLocal(target->getWorldPosition());
  Node* hint = addAt(*container, "particle/particle_q.plist", place, fitted(scale));
  hint->setName(target->getName());
  hint->setTag(target->getTag());
}

void ParManager::removeNodeTiShi(Node* container, const Node* target) {
  if (!target) return;
  while (Node* hint = findChild(container, target->getName(), target->getTag())) hint->removeFromParent();
}

void ParManager::addGuideTiShi(const Node* target, float scale) {
  if (!target) return;
  // Must come before the new sparkle is added, since both carry the same name and removal goes by
  // that name.
  removeGuideTiShi();
  addEffect("particle/particle_guide.plist", target->getWorldPosition(), fitted(scale))->setName(kGuideName);
}

void ParManager::removeGuideTiShi() {
  EffectLayer::getInstance()->removeChildByName(kGuideName);
}

}  // namespace sb
