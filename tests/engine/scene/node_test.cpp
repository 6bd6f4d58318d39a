/*
 * Tests a node's geometry, its drawing order and its entering and leaving the stage, on the scene
 * and clock that StageTest provides. Nodes are added under the running scene, so they enter at
 * once, and the last test turns the clock by a frame before it counts what is still alive.
 */
#include "engine/stage.h"

namespace sb {
namespace {

using Nodes = StageTest;

TEST_F(Nodes, PointsConvertThroughAnchorScaleAndClockwiseRotation) {
  Node* parent = addNode();
  parent->setPosition({100, 200});
  parent->setContentSize({40, 20});
  parent->setAnchor({0.5f, 0.5f});
  parent->setScale({-2, 3});
  parent->setRotation(90);
  // The anchor lies at (20, 10) inside the box. The point (20, 20) is (0, 10) from it, (0, 30)
  // after scaling and (30, 0) after the clockwise quarter turn, which added to the position gives
  // (130, 200).
  EXPECT_TRUE(isNear(parent->toWorld({20, 20}), {130, 200}));
  EXPECT_TRUE(isNear(parent->toWorld({40, 10}), {100, 240}));
  EXPECT_TRUE(isNear(parent->toLocal({100, 240}), {40, 10}));
  EXPECT_TRUE(parent->boxContains({129, 239}));
  EXPECT_FALSE(parent->boxContains({131, 200}));
}

TEST_F(Nodes, NothingConvertsOrIsHitAtOrBelowScaleZero) {
  Node* parent = addNode();
  Node* child = addNode(parent);
  parent->setContentSize({10, 10});
  child->setContentSize({10, 10});
  parent->setScale(0);
  EXPECT_FALSE(child->tryToLocal({0, 0}));
  EXPECT_FALSE(parent->boxContains({0, 0}));
  EXPECT_FALSE(child->boxContains({0, 0}));
}

TEST_F(Nodes, ChildrenAreOrderedByZThenArrival) {
  const std::pair<const char*, int> children[] = {{"a", 1}, {"b", 0}, {"c", -1}, {"d", 0}, {"e", 1}};
  for (const auto& [name, z] : children) addNode(scene, z)->setName(name);
  scene->setName("*");
  // A changed z counts as a new arrival: a was added before c, yet comes after it once both are at
  // -1. Children below zero precede the parent itself, hence "ca" before the star.
  scene->getChildByName("a")->setZ(-1);
  std::string order;
  scene->forEachBackToFront([&](Node& node) { order += node.getName(); });
  EXPECT_EQ(order, "ca*bde");
}

// Runs a test's own code from inside onEnter and onExit. The empty defaults keep both callable
// when a test sets only one.
class Meddler : public Node {
 public:
  std::function<void()> entered = [] {};
  std::function<void()> exited = [] {};

 private:
  void onEnter() override { entered(); }
  void onExit() override { exited(); }
};

TEST_F(Nodes, EnteringAndLeavingMayChangeTheTree) {
  const int nodesBefore = Node::countAlive();
  {
    const Ref<Node> group = make<Node>();
    Meddler* first = group->addChild(make<Meddler>());
    Meddler* second = group->addChild(make<Meddler>());
    // Runs while the group is still entering, so the walk over its children must cope with one
    // that goes and one that comes. The group is captured by reference, which adds no Ref that
    // could keep it alive.
    first->entered = [&] { second->removeFromParent(), addNode(group)->setName("late"); };
    second->entered = [] { ADD_FAILURE() << "entered after its removal"; };
    scene->addChild(group);
    EXPECT_TRUE(group->getChildByName("late")->isOnStage());

    // Here the parent is removed from within the removal of its child.
    first->exited = [&] { group->removeFromParent(); };
    first->removeFromParent();
    EXPECT_TRUE(scene->getChildren().empty());
  }
  frames(1);
  EXPECT_EQ(Node::countAlive(), nodesBefore);
}

}  // namespace
}  // namespace sb
