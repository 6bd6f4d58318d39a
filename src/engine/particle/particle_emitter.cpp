/*
 * Simulates the particles of one effect in a vector that is reserved at construction and never
 * grows. `advance` moves the living, removes those whose life is over and then, while the duration
 * lasts, adds new ones for the rate and the repeated bursts. The constructor fires the first burst
 * and sends the head start through the same `advance`. Positions count from each particle's
 * birthplace, so a moved emitter leaves its older particles behind unless `relocate` rewrites
 * their birthplaces.
 */
#include "engine/particle/particle_emitter.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/random.h"

namespace sb {
namespace {

constexpr float kHeadStartStep = 1.0f / 30;
constexpr float kSwaysPerSecond = 0.6f;

Vec2 heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleEffect effect) : effect_(std::move(effect)) {
  particles_.reserve(effect_.capacity());
  burst();
  for (float ahead = 0; ahead < effect_.headStart; ahead += kHeadStartStep) advance(kHeadStartStep);
  // The duration counts from the end of the head start, so the time played above is taken back.
  elapsed_ = 0;
}

void ParticleEmitter::relocate(Vec2 place) {
  place_ = place;
  for (Particle& particle : particles_) particle.birthplace = place;
}

void ParticleEmitter::advance(float seconds) {
  for (Particle& particle : particles_) move(particle, seconds);
  // Removal comes before emission, because `bear` needs the freed room once the memory is full. It
  // keeps the order, oldest first.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (isEmitting()) emit(seconds);
  elapsed_ += seconds;
}

void ParticleEmitter::emit(float seconds) {
  if (effect_.rate > 0) {
    // The fraction is carried over: at a rate of 20 and a step of 0.03 s, a carried 0.5 grows to
    // 1.1, which bears one particle and leaves 0.1.
    for (owedParticles_ += effect_.rate * seconds; owedParticles_ >= 1; --owedParticles_) {
      // Spot and angle are drawn in statements of their own, since C++ leaves the order in which
      // arguments are evaluated open and the random sequence would depend on it.
      const Vec2 spot = pickSpot();
      const float angle = effect_.angle.pick();
      bear(spot, angle, pickColor());
    }
  }
  if (effect_.interval > 0) {
    // A long step may fire several bursts, and the time left over counts towards the next.
    for (sinceBurst_ += seconds; sinceBurst_ >= effect_.interval; sinceBurst_ -= effect_.interval) burst();
  }
}

void ParticleEmitter::burst() {
  // A repeated burst is one rocket: all of it has the same spot and colour.
  const bool asOne = effect_.interval > 0;
  Vec2 spot{0, 0};
  Color color;
  for (int i = 0; i < effect_.burst; ++i) {
    if (i == 0 || !asOne) {
      spot = pickSpot();
      color = pickColor();
    }
    // Each gets a slice of the fan to itself; pure chance would leave clumps and gaps.
    const float share = (static_cast<float>(i) + randomBetween(0, 1)) / static_cast<float>(effect_.burst);
    // In a burst of 4 over 0 to 360 degrees, particle 2 gets a share from 0.5 to 0.75, so an angle
    // from 180 to 270.
    bear(spot, effect_.angle.at(share), color);
  }
}

void ParticleEmitter::bear(Vec2 spot, float angle, Color color) {
  // With the reserved memory full the newcomer is dropped, not given more memory.
  if (particles_.size() == particles_.capacity()) return;
  // Here the spread is a path, not a range to draw from: the radius runs from the first end at
  // birth to the second at death.
  const Spread radius{effect_.radius.pick(), effect_.endRadius.pick()};
  particles_.push_back({.birthplace = place_,
                        .position = spot + heading(angle) * radius.from,
                        .velocity = heading(angle) * effect_.speed.pick(),
                        .life = effect_.life.pick(),
                        .center = spot,
                        .radius = radius,
                        .angle = angle,
                        .orbit = effect_.orbit.pick(),
                        .cell = randomBelow(effect_.cells),
                        .color = color,
                        .size = effect_.size.pick(),
                        .rotation = effect_.rotation.pick(),
                        .spin = effect_.spin.pick(),
                        .flutter = effect_.flutter.pick(),
                        .phase = randomBetween(0, 1)});
}

void ParticleEmitter::move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.rotation += particle.spin * seconds;
  if (effect_.motion == ParticleEffect::Motion::Radius) {
    particle.angle += particle.orbit * seconds;
    const Vec2 next = particle.center + heading(particle.angle) * particle.radius.at(particle.shareOfLife());
    // Worked out backwards from the step, so that an aligned particle can be turned along its
    // path.
    particle.velocity = (next - particle.position) / seconds;
    particle.position = next;
    return;
  }
  // Dividing keeps strong drag stable: drag 5 over 0.1 s leaves 1 / 1.5 of the velocity, and no
  // product, however large, reverses it.
  particle.velocity = (particle.velocity + effect_.gravity * seconds) / (1 + effect_.drag * seconds);
  // Sway shifts only the position, so it neither builds up in the velocity nor turns an aligned
  // particle.
  const float sway = effect_.sway * std::cos(glm::two_pi<float>() * (particle.phase + kSwaysPerSecond * particle.age));
  particle.position += (particle.velocity + Vec2{sway, 0}) * seconds;
}

Vec2 ParticleEmitter::pickSpot() const {
  return effect_.offset + effect_.area * Vec2{randomBetween(-0.5f, 0.5f), randomBetween(-0.5f, 0.5f)};
}

Color ParticleEmitter::pickColor() const {
  return effect_.colors[randomBelow(static_cast<int>(effect_.colors.size()))];
}

}  // namespace sb
