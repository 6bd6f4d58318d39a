#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace sb {

/// Hands touches and keys to the listeners of a scene's nodes, and remembers who claimed each finger.
///
/// A listener is asked while its node is on stage, not paused and has touches enabled; being hidden does not matter.
/// One that is paused or disabled in the middle of a touch misses the moves but still gets the end.
class InputDispatcher {
 public:
  void touch(Node& scene, TouchPhase phase, int id, Vec2 location);
  /// Cancels every finger that is down.
  void cancelTouches();
  void keyReleased(Node& scene, Key key);

 private:
  struct Finger {
    Touch touch;
    std::vector<Weak<Node>> claimants;
  };

  void begin(Node& scene, int id, Vec2 location);
  void move(int id, Vec2 location);
  void end(int id, Vec2 location, TouchPhase phase);
  std::vector<Finger>::iterator find(int id);

  std::vector<Finger> fingers_;
};

}  // namespace sb
