/*
 * Writes small scene files into a temporary folder, loads them and checks the nodes and timelines
 * that come out. The fixture makes that folder the resource root, so tests name files relative to
 * it, and crab.csb is there for each of them. loadScene() gives the nodes and timeline() an action
 * that is run on them separately. Files or ranges that can't be used are collected by name, and
 * takeMissing() hands them over.
 */
#include "engine/loader/scene_file.h"

#include <gmock/gmock.h>

#include "engine/core/missing.h"
#include "engine/stage.h"
#include "engine/storage/files.h"
#include "engine/widget/text.h"
#include "support/temporary_folder.h"

namespace sb {
namespace {

using testing::ElementsAre;

// From frame 60 the "hold" keeps the claw at 60 0 until frame 120, where it jumps to 0 90. It is
// hidden from frame 90 on.
constexpr const char* kCrab = R"(
  <scene size="40 20" anchor="0.5 0">
    <node id="part" name="claw"/>
    <timeline frames="120">
      <range name="wave" from="0" to="60"/>
      <range name="dig" from="60" to="120"/>
      <track target="part" property="at">
        <key frame="0" value="0 0"/><key frame="60" value="60 0" ease="hold"/><key frame="120" value="0 90"/>
      </track>
      <track target="part" property="visible"><key frame="0" value="true"/><key frame="90" value="false"/></track>
    </timeline>
  </scene>)";

class SceneFiles : public StageTest {
 protected:
  SceneFiles() {
    Files::getInstance().setResourceRoot(folder_.path());
    write("crab.csb", kCrab);
  }

  void write(const std::string& name, std::string_view text) { Files::write(folder_.path() / name, text); }

  TemporaryFolder folder_;
};

TEST_F(SceneFiles, AnInstanceKeepsWhatItDoesNotOverrideAndHasItsOwnIds) {
  // Both files use the id "part". The timeline here must turn the shell and leave the crab's claw
  // alone.
  write("beach.csb", R"(
    <scene>
      <text name="sign" text="Hello" size="100 40" color="#102030" opacity="254"/>
      <instance file="crab.csb" name="crab" tag="3" at="5 6" scale="-1 2" z="-1"/>
      <node id="part" name="shell"/>
      <timeline frames="1"><track target="part" property="rotation"><key frame="0" value="45"/></track></timeline>
    </scene>)");
  Node* beach = scene->addChild(loadScene("beach.csb"));
  // The instance comes second in the file, but its z of -1 sorts it to the front of the children.
  Node* crab = beach->getChildren().front();
  EXPECT_EQ(crab, beach->getChildByTag(3));
  // The size and anchor come from crab.csb, the rest from the instance: 40 wide around x 5 gives
  // -15 to 25, and 20 high at scale 2 gives 6 to 46. The rectangle holds edges, not a width and
  // height.
  EXPECT_EQ(crab->getBoundingBox(), (Rect{-15, 6, 25, 46}));
  const Text* sign = beach->getChildByName<Text>("sign");
  // The product is checked, so the colour may sit in the style or on the node.
  EXPECT_EQ(sign->getStyle().color * sign->getColor(), (Color{16, 32, 48}));
  EXPECT_EQ(sign->getOpacity(), 254);

  beach->run(timeline("beach.csb"));
  frames(1);
  EXPECT_EQ(beach->getChildByName("shell")->getRotation(), 45);
  EXPECT_EQ(crab->getChildByName("claw")->getRotation(), 0);
}

TEST_F(SceneFiles, ATimelineLoadedApartPlaysItsRangeOnAnyInstance) {
  struct Case {
    Playback playback;
    int frames;
    Vec2 at;
    bool visible;
  };
  // Frames count from the start of the range: "dig" after 30 is frame 90, where the claw vanishes.
  // Looping "wave" for 70 frames wraps to 10, while at half speed it has only reached 35. Without
  // a loop the last values stay.
  const Case cases[] = {
      {{"wave"}, 30, {30, 0}, true},       {{"wave"}, 100, {60, 0}, true},
      {{"wave", true}, 70, {10, 0}, true}, {{"wave", true, 0.5f}, 70, {35, 0}, true},
      {{"dig"}, 29, {60, 0}, true},        {{"dig"}, 30, {60, 0}, false},
      {{}, 200, {0, 90}, false},
  };
  for (const Case& each : cases) {
    Node* crab = scene->addChild(loadScene("crab.csb"));
    crab->run(timeline("crab.csb", each.playback));
    frames(each.frames);
    // The pointer difference is the index of the case, to tell which one failed.
    EXPECT_TRUE(isNear(crab->getChildByName("claw")->getPosition(), each.at)) << &each - cases;
    EXPECT_EQ(crab->getChildByName("claw")->isVisible(), each.visible) << &each - cases;
  }
}

TEST_F(SceneFiles, ATimelineOutlivesTheNodesThatItMoves) {
  Node* crab = scene->addChild(loadScene("crab.csb"));
  crab->run(timeline("crab.csb", {.loop = true}));
  frames(1);
  crab->removeAllChildren();
  // Long enough to pass the end at frame 120 and start over without the claw.
  frames(200);
  EXPECT_TRUE(crab->isRunningActions());
}

TEST_F(SceneFiles, ADamagedFileReadsAsAbsentAndIsRecorded) {
  // Nothing at all, a tag left open, a foreign root, and a file that contains itself. The last
  // names itself twice but is recorded once.
  for (const char* damaged : {"", "<scene><node></scene>", "<plist/>",
                              R"(<scene><instance file="bad.csb"/><instance file="bad.csb"/></scene>)"}) {
    write("bad.csb", damaged);
    EXPECT_FALSE(loadScene("bad.csb")) << damaged;
    EXPECT_THAT(takeMissing(), ElementsAre("bad.csb"));
  }
  // A timeline that could not be loaded can still be run, even in a loop. An unknown range is
  // recorded as the file and the range joined by "#".
  scene->run(timeline("none.csb", {.loop = true}));
  scene->run(timeline("crab.csb", {"dance"}));
  frames(1);
  EXPECT_THAT(takeMissing(), ElementsAre("none.csb", "crab.csb#dance"));
}

TEST_F(SceneFiles, MalformedValuesAreIgnored) {
  write("odd.csb", R"(<scene at="nan 3" scale="1e30" opacity="x" color="#12"><unknown/></scene>)");
  const Ref<Node> root = loadScene("odd.csb");
  // The point stays where it is, so neither the position nor the scale was taken over, not even in
  // part.
  EXPECT_EQ(root->getWorldTransform().apply(Vec2{1, 1}), Vec2(1, 1));
  EXPECT_EQ(root->getOpacity(), kOpaque);
  EXPECT_TRUE(root->getChildren().empty());
}

}  // namespace
}  // namespace sb
