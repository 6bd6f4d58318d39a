#pragma once

#include <vector>

#include "engine/input/input_dispatcher.h"
#include "engine/scene/node.h"

namespace sb {

/// Runs the one scene: steps it at a fixed rate, has it drawn and hands it the input. A host drives the director;
/// the game asks it for the scene and the window.
class Director {
 public:
  static Director* getInstance();

  /// In points; the host sets both before the game starts.
  void setWindow(Size size, Rect safeArea);
  Size getWindowSize() const { return windowSize_; }
  /// The part of the window that no notch covers.
  Rect getSafeArea() const { return safeArea_; }

  /// Puts the scene on stage in place of the one before; null only takes that one off.
  void runScene(Ref<Node> scene);
  Node* getRunningScene() const { return scene_; }

  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  double getFrameInterval() const { return frameInterval_; }
  /// While stopped, time stands still and input is ignored. Fingers that are down are cancelled.
  void stopAnimation();
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  /// One frame of game time: network answers, actions, updates; then what was removed is let go.
  void step();
  /// As many steps as the real time holds, keeping the rest for the next call. Answers their number.
  int advance(double realSeconds);
  /// Submits the scene to a renderer whose frame is open.
  void draw(Renderer& renderer);

  void touch(TouchPhase phase, int id, Vec2 location);
  void keyReleased(Key key);

 private:
  Director() = default;

  Size windowSize_;
  Rect safeArea_;
  Ref<Node> scene_;
  InputDispatcher input_;
  double frameInterval_ = 1.0 / 60;
  double owedSeconds_ = 0;
  bool animating_ = true;
  // A field only so that a frame need not allocate. Its nodes outlive the frame even if they are removed.
  std::vector<Node*> busyNodes_;
};

}  // namespace sb
