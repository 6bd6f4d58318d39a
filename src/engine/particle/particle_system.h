#pragma once

#include <string>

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

  void setPositions(Positions positions);
  /// How long it emits, counted from its start: 0 stops it now, a negative time never.
  void setDuration(float seconds);
  /// Whether it leaves its parent once it has stopped emitting and its last particle has died.
  void setRemoveWhenFinished(bool remove);
};

}  // namespace sb
