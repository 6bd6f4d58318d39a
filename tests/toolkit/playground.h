/*
 * Runs the real game on a cleared screen and gives tests a level that records words and touches,
 * helpers for named nodes and a position matcher. The constructor throws away what takeMissing()
 * reports from setup and the destructor expects an empty report, so anything missing during a test
 * body fails that test.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/missing.h"
#include "player/moves.h"
#include "shell/layers/effect_layer.h"
#include "shell/layers/main_layer.h"

namespace sb {

using testing::ElementsAre;
using testing::IsEmpty;

/// A level that only notes what it is told.
class BlankLevel : public BaseView {
 public:
  void callback(std::string_view word) override { words.emplace_back(word); }
  // Counts the touch, then returns false to leave it unclaimed, so a test can tell whether a tap
  // got as far as the level.
  bool onTouchBegan(const Touch& /*touch*/) override {
    ++touches;
    return false;
  }

  std::vector<std::string> words;
  int touches = 0;
};

/// A picture of 100 x 100.
inline Sprite* addThing(Node* parent, std::string_view name, Vec2 at, int tag = -1) {
  Sprite* thing = parent->addChild(make<Sprite>("kit/close.png"));
  thing->setName(name);
  thing->setTag(tag);
  thing->setPosition(at);
  return thing;
}

inline Node* addGroup(Node* parent, std::string_view name, Vec2 at = {0, 0}) {
  Node* group = parent->addChild(make<Node>());
  group->setName(name);
  group->setPosition(at);
  return group;
}

inline Node* floatingCopy() {
  return EffectLayer::getInstance()->getChildByName(kDragCopyName);
}

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return distance(arg, Vec2(x, y)) < 0.1f;
}

/// The real game with a blank level as its screen.
class Playground : public testing::Test {
 protected:
  explicit Playground(const Options& options = {}) : game({.options = options}) {
    constexpr int kMap = 4;
    game.open(kMap);
    MainLayer::getInstance()->removeAllChildren();
    EffectLayer::getInstance()->removeAllChildren();
    MainLayer::getInstance()->addUINode(level);
    takeMissing();
  }
  ~Playground() override { EXPECT_THAT(takeMissing(), IsEmpty()); }

  // Declared first because members are built in this order and player is built from it; it is also
  // destroyed last.
  Game game;
  Player player{game};
  Ref<BlankLevel> level = create<BlankLevel>();
};

}  // namespace sb
