#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace sb {

/// The duration of an emitter that never stops by itself.
inline constexpr float kEndless = -1;

/// The two ends between which each particle draws its own value.
struct Spread {
  float from = 0;
  float to = 0;

  float at(float share) const { return from + (to - from) * share; }
  float pick() const;
};

/// A value that changes over a particle's life, given at even steps from birth to death.
struct LifeCurve {
  std::vector<float> steps = {1};

  float at(float shareOfLife) const;
};

/// What a particle file says. The fields are its keys, which docs/particles.md explains.
struct ParticleEffect {
  enum class Motion { Gravity, Radius };

  /// Nothing, and recorded, if the file is missing or damaged.
  static std::optional<ParticleEffect> load(std::string_view path);

  float longestLife() const;
  /// The most particles that can be alive at once.
  std::size_t capacity() const;

  std::string picture;
  int cells = 1;
  bool additive = false;

  float duration = kEndless;
  int burst = 0;
  float interval = 0;
  float rate = 0;
  float headStart = 0;
  Spread life{1, 1};

  Motion motion = Motion::Gravity;
  Vec2 offset{0, 0};
  Vec2 area{0, 0};
  Spread angle{0, 360};
  Spread radius;
  Spread speed;
  Vec2 gravity{0, 0};
  float drag = 0;
  float sway = 0;
  Spread endRadius;
  Spread orbit;

  Spread size{32, 32};
  LifeCurve sizeOverLife;
  LifeCurve opacityOverLife;
  std::vector<Color> colors = {kWhite};
  std::optional<Color> endColor;
  Spread rotation;
  Spread spin;
  Spread flutter;
  bool aligned = false;
};

}  // namespace sb
