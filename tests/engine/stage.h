#pragma once

#include <gtest/gtest.h>

#include "engine/director.h"

namespace sb {

/// A test with an empty running scene and a clock to turn by hand.
class StageTest : public testing::Test {
 protected:
  StageTest() { director.runScene(scene); }
  ~StageTest() override {
    director.runScene(nullptr);
    releaseKeptObjects();
  }

  Node* addNode(Node* parent = nullptr, int z = 0) {
    return (parent ? parent : scene.get())->addChild(make<Node>(), z);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) director.step();
  }

  Director& director = *Director::getInstance();
  Ref<Node> scene = make<Node>();
};

inline testing::AssertionResult isNear(Vec2 actual, Vec2 expected) {
  if (distance(actual, expected) < 0.05f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << ")";
}

}  // namespace sb
