#pragma once

#include <span>
#include <vector>

#include "engine/particle/particle_effect.h"

namespace sb {

/// One speck of an effect. Angles are in degrees.
struct Particle {
  /// Where the emitter stood at the particle's birth; `position` is measured from there, along the emitter's axes.
  Vec2 birthplace{0, 0};
  Vec2 position{0, 0};
  Vec2 velocity{0, 0};
  float age = 0;
  float life = 0;

  // The circle of a radius emitter's particle.
  Vec2 center{0, 0};
  Spread radius;
  float angle = 0;
  float orbit = 0;

  int cell = 0;
  Color color;
  float size = 0;
  float rotation = 0;
  float spin = 0;
  float flutter = 0;
  /// Keeps particles from swaying and fluttering in step; in turns.
  float phase = 0;

  float shareOfLife() const { return age / life; }
};

/// Bears, moves and buries the particles of one effect, in memory that it sets aside once. It knows nothing of nodes
/// or drawing.
class ParticleEmitter {
 public:
  /// Starts with the effect's first burst and head start behind it.
  explicit ParticleEmitter(ParticleEffect effect);

  const ParticleEffect& effect() const { return effect_; }
  /// The oldest first.
  std::span<const Particle> particles() const { return particles_; }

  void setDuration(float seconds) { effect_.duration = seconds; }
  bool isEmitting() const { return effect_.duration < 0 || elapsed_ < effect_.duration; }

  /// Particles to come are born here.
  void moveTo(Vec2 place) { place_ = place; }
  /// As if the emitter had always stood here.
  void relocate(Vec2 place);
  void advance(float seconds);

 private:
  void emit(float seconds);
  void burst();
  void bear(Vec2 spot, float angle, Color color);
  void move(Particle& particle, float seconds) const;
  Vec2 pickSpot() const;
  Color pickColor() const;

  ParticleEffect effect_;
  std::vector<Particle> particles_;
  Vec2 place_{0, 0};
  float elapsed_ = 0;
  float sinceBurst_ = 0;
  // Starts full, so that even a slow stream shows at once.
  float owedParticles_ = 1;
};

}  // namespace sb
