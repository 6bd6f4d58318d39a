#include "engine/director.h"

#include <algorithm>

#include "engine/net/http_client.h"

namespace sb {
namespace {

// After a longer stall the game loses the time instead of rushing to catch up.
constexpr int kMostStepsAtOnce = 6;

// A display at the game's own rate jitters around one interval; without slack it would step 0 and 2 times by turns.
constexpr double kJitterShare = 0.1;

}  // namespace

Director* Director::getInstance() {
  static auto* instance = new Director;
  return instance;
}

void Director::setWindow(Size size, Rect safeArea) {
  windowSize_ = size;
  safeArea_ = safeArea;
}

void Director::runScene(Ref<Node> scene) {
  if (scene_) {
    scene_->exitStage();
    keepUntilFrameEnd(scene_);
  }
  scene_ = std::move(scene);
  if (scene_) scene_->enterStage();
}

void Director::stopAnimation() {
  input_.cancelTouches();
  animating_ = false;
  owedSeconds_ = 0;
}

void Director::step() {
  if (!animating_) return;
  HttpClient::getInstance().poll();

  busyNodes_.clear();
  if (scene_) {
    scene_->forEachBackToFront([this](Node& node) {
      if (node.actions_.beginFrame() || node.updates_) busyNodes_.push_back(&node);
    });
  }
  for (Node* node : busyNodes_) node->actions_.advance(*node, frameInterval_);
  for (Node* node : busyNodes_) {
    if (node->updates_ && node->isActive()) node->update(static_cast<float>(frameInterval_));
  }
  releaseKeptObjects();
}

int Director::advance(double realSeconds) {
  if (!animating_) return 0;
  owedSeconds_ = std::min(owedSeconds_ + realSeconds, kMostStepsAtOnce * frameInterval_);
  int steps = 0;
  for (; owedSeconds_ >= frameInterval_ * (1 - kJitterShare); ++steps) {
    owedSeconds_ -= frameInterval_;
    step();
  }
  return steps;
}

void Director::draw(Renderer& renderer) {
  if (scene_) scene_->render(renderer, {});
}

void Director::touch(TouchPhase phase, int id, Vec2 location) {
  if (scene_ && animating_) input_.touch(*scene_, phase, id, location);
}

void Director::keyReleased(Key key) {
  if (scene_ && animating_) input_.keyReleased(*scene_, key);
}

}  // namespace sb
