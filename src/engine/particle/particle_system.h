#pragma once

#include <string>

#include "engine/particle/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace sb {

/// An emitter, standing at the node's origin, and its particles, as a particle file describes them. With a missing or
/// damaged file it emits nothing.
class ParticleSystem : public Node {
 public:
  /// What the particles already emitted do when the emitter moves.
  enum class Positions {
    Free,      ///< stay where they are in the window
    Relative,  ///< stay where they are in the emitter's parent
    Grouped,   ///< move with the emitter
  };

  explicit ParticleSystem(const std::string& file);

  const std::string& getFile() const { return file_; }

  void setPositions(Positions positions);
  /// How long it emits, counted from its start: 0 stops it now, a negative time never.
  void setDuration(float seconds) { emitter_.setDuration(seconds); }
  /// Whether it leaves its parent once it has stopped emitting and its last particle has died.
  void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

  bool isEmitting() const { return emitter_.isEmitting(); }
  std::size_t countParticles() const { return emitter_.particles().size(); }

 protected:
  void update(float seconds) override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  /// From the node's space to the one in which its particles stay behind.
  Affine toTrailSpace() const;
  /// The part of the picture that shows the particle's cell.
  Rect partOf(const Particle& particle, const ParticleEffect& effect) const;

  std::string file_;
  ParticleEmitter emitter_;
  Ref<Texture> texture_;
  Positions positions_ = Positions::Free;
  bool removeWhenFinished_ = false;
  // Until its first update the node is still being put in its place, and takes its particles along.
  bool placed_ = false;
};

}  // namespace sb
