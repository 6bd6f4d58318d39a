#pragma once

#include <string>

#include "engine/particle/particle_system.h"
#include "shell/singleton.h"

namespace sb {

/// The particle effects that every screen reuses, with their sounds. Unless it says otherwise an effect goes on the
/// effect layer at the node's place, scaled like a fitted screen; a null node is passed over. There is no state, so
/// they need no instance: `ParManager::addChuXianParticle(button)`.
class ParManager : public Singleton<ParManager> {
 public:
  static ParticleSystem* addParticle(const std::string& file, Vec2 worldPoint);
  static ParticleSystem* addParticle(const std::string& file, const Node* node);
  /// As an unscaled child of the node, at the given fractions of its size.
  static ParticleSystem* addNodeParticle(const std::string& file, Node* parent, float fractionX = 0.5f,
                                         float fractionY = 0.5f);
  /// The system emits for that long in all, and leaves once its last particle has died.
  static void letDieOut(ParticleSystem* system, float seconds = 0);

  /// Something comes into view.
  static void addChuXianParticle(const Node* node);
  /// A small success, under either name.
  static void addWanChengXiaoParticle(const Node* node, bool withSound);
  static void addWanChengParticle(const Node* node, bool withSound) { addWanChengXiaoParticle(node, withSound); }
  /// The level is complete. The burst always starts at once and fills the window, whatever the number.
  static void addTongGuanPar(float unused = 1, bool withSound = true);

  /// A part of the look has changed.
  static void addHuanZhuangParticle(const Node* node, bool big);
  /// The same; when big, two sparkles zigzag up the node's whole box.
  static void addHuanZhuangParticle2(const Node* node, bool big);
  static void addXiangLianPar(const Node* node, float scale);
  /// A sparkle at each eye of a face.
  static void addYanJingPar(const Node* face);

  // A hint sparkle goes by its target's name and tag: one for each target, until it is removed.

  static void addEffTiShi(const Node* target, float scale);
  static void removeEffTiShi(const Node* target);
  /// In a node set aside for hints, which must not be the target's parent.
  static void addNodeTiShi(Node* container, const Node* target, float scale);
  static void removeNodeTiShi(Node* container, const Node* target);

  /// There is one guide sparkle; a new one replaces it.
  static void addGuideTiShi(const Node* target, float scale);
  static void removeGuideTiShi();
};

}  // namespace sb
