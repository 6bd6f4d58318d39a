/*
 * Shows an emitter as a scene node: `update` passes it the node's place and the time, and `draw`
 * makes a textured square of each particle. Birthplaces are kept in the space that the positions
 * mode selects, and drawing brings them back through the inverse of the node's present transform,
 * which is how particles stay behind a moving node. While `placed_` is false they are drawn round
 * the node's own origin, and the next update moves all birthplaces to where the node then stands.
 */
#include "engine/particle/particle_system.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace sb {
namespace {

// A fluttering particle seen edge on keeps this share of its width, so that it does not blink.
constexpr float kThinnest = 0.2f;

// From a square of side 1 round the origin to the emitter's space.
Affine shapeOf(const Particle& particle, const ParticleEffect& effect, Vec2 birthplace) {
  float turn = -glm::radians(particle.rotation);
  // Turns the picture's y axis along the velocity: for (1, 0) the turn is -90 degrees, which takes
  // (0, 1) to (1, 0). The particle's own rotation is added to it.
  if (effect.aligned) turn += std::atan2(-particle.velocity.x, particle.velocity.y);
  const Vec2 across =
      Vec2{std::cos(turn), std::sin(turn)} * particle.size * effect.sizeOverLife.at(particle.shareOfLife());
  float width = 1;
  if (particle.flutter != 0) {
    const float facing = std::cos(glm::two_pi<float>() * (particle.phase + particle.flutter * particle.age));
    // The sign is kept, so the picture is mirrored while its back is turned: a facing of 0.5 gives
    // a width of 0.6, and -0.5 gives -0.6.
    width = std::copysign(std::lerp(kThinnest, 1.0f, std::abs(facing)), facing);
  }
  return {.xAxis = across * width, .yAxis = {-across.y, across.x}, .origin = birthplace + particle.position};
}

Color colorOf(const Particle& particle, const ParticleEffect& effect) {
  const Color from = particle.color;
  const Color to = effect.endColor.value_or(from);
  const auto mix = [&](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, particle.shareOfLife())); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

// Where the whole picture lies when the particle's cell is on that square.
Rect rowOf(const Particle& particle, const ParticleEffect& effect) {
  // For cell 1 of 4 the row reaches from -1.5 to 2.5, which puts that cell on -0.5 to 0.5.
  const float left = -0.5f - static_cast<float>(particle.cell);
  return {left, -0.5f, left + static_cast<float>(effect.cells), 0.5f};
}

Rect cellOf(const Particle& particle, const ParticleEffect& effect) {
  // In fractions of the picture: cell 1 of 4 reaches from 0.25 to 0.5.
  const float width = 1 / static_cast<float>(effect.cells);
  const float left = width * static_cast<float>(particle.cell);
  return {left, 0, left + width, 1};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file)
    : file_(file), emitter_(ParticleEffect::load(file).value_or(ParticleEffect{.duration = 0})) {
  const std::string& picture = emitter_.effect().picture;
  if (!picture.empty()) {
    texture_ = TextureCache::getInstance().get(picture);
    texture_->findCells(emitter_.effect().cells);
  }
  scheduleUpdate();
}

// The margins of a cell are transparent, and drawing them would cost as much as drawing the petal.
Rect ParticleSystem::partOf(const Particle& particle, const ParticleEffect& effect) const {
  if (!texture_->isDecoded()) return cellOf(particle, effect);
  return texture_->fractionsOf(texture_->keptCell(particle.cell, effect.cells));
}

void ParticleSystem::setPositions(Positions positions) {
  // Birthplaces stored for one mode mean nothing in the space of another, so the next update has
  // to set them anew.
  if (positions != positions_) placed_ = false;
  positions_ = positions;
}

Affine ParticleSystem::toTrailSpace() const {
  // The identity keeps the emitter's place at the origin, so its particles follow the node
  // wherever it goes.
  if (positions_ == Positions::Grouped) return {};
  return positions_ == Positions::Free ? getWorldTransform() : getTransform();
}

void ParticleSystem::update(float seconds) {
  const Vec2 place = toTrailSpace().origin;
  if (std::exchange(placed_, true)) {
    emitter_.moveTo(place);
  } else {
    emitter_.relocate(place);
  }
  emitter_.advance(seconds);
  if (removeWhenFinished_ && !isEmitting() && countParticles() == 0) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
  const std::optional<Affine> fromTrailSpace = toTrailSpace().inverse();
  // A transform without an inverse, such as a scale of 0, leaves nothing to draw.
  if (!texture_ || !fromTrailSpace) return;
  const ParticleEffect& effect = emitter_.effect();
  for (const Particle& particle : emitter_.particles()) {
    const Vec2 birthplace = placed_ ? fromTrailSpace->apply(particle.birthplace) : Vec2{0, 0};
    const Paint paint{.tint = colorOf(particle, effect) * state.tint,
                      .opacity = effect.opacityOverLife.at(particle.shareOfLife()) * state.opacity,
                      .blend = effect.additive ? Blend::Add : Blend::Normal};
    // The square is laid out for the whole row of cells, and the last argument limits the drawing
    // to this particle's part of it.
    renderer.draw(*texture_, rowOf(particle, effect), state.toWorld * shapeOf(particle, effect, birthplace), paint,
                  partOf(particle, effect));
  }
}

}  // namespace sb
