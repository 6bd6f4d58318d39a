/*
 * Shows that a beach scene with a node missing or nameless spoils at most the one tool that needs
 * it. Each parameter names a damage, which is done to a small scene written out below before the
 * tool bar is built on it. The test then works through six tools in order on the same beach. That
 * order matters, because the lighter needs the candles and rockets that earlier tools have set
 * out.
 */
#include <array>

#include "engine/loader/scene_file.h"
#include "engine/storage/files.h"
#include "levels/courtship/evening/evening_bar.h"
#include "player/scripts/evening.h"
#include "support/temporary_folder.h"
#include "toolkit/playground.h"

namespace sb {
namespace {

// One of everything that the tools work on, two where things stand in rows, all clear of the bar.
constexpr const char* kBeach = R"(
  <scene size="680 1210">
    <node name="pangxie_root"><node name="pangxie" tag="1" at="120 300"/></node>
    <node name="lajitong" at="120 650" visible="false">
      <node name="laji_root" at="0 90"/>
      <node name="chufa" at="0 180"/>
    </node>
    <node name="kenghou_root"><node name="kenghou" tag="1" at="320 300"/></node>
    <node name="kengqian_root"><node name="kengqian" tag="1" at="320 300"/></node>
    <node name="tianping_root"><node name="tianping" tag="1" at="320 300" visible="false"/></node>
    <node name="lazhuh_root">
      <node name="candle" tag="1" at="120 500" visible="false">
        <node name="normal"/><node name="fired" visible="false"/><node name="lazhu_chufa" at="0 46"/>
      </node>
    </node>
    <node name="lazhuq_root">
      <node name="candle" tag="2" at="320 500" visible="false">
        <node name="normal"/><node name="fired" visible="false"/><node name="lazhu_chufa" at="0 46"/>
      </node>
    </node>
    <node name="yanhuah_root"><node name="rocket" tag="11" at="120 950" visible="false"/></node>
    <node name="yanhuaq_root"><node name="rocket" tag="12" at="320 950" visible="false"/></node>
    <node name="tishi_node"/>
    <node name="zhan" tag="561"/><node name="zhengchang" tag="473"/><node name="yingzi" tag="472"/>
    <node name="liushengji_da" at="300 1080" visible="false"/>
  </scene>)";

// A point on the copy in hand, as a fraction of its size and measured from the finger, here a
// quarter of the width to the left.
constexpr Vec2 kRecordPlayerFoot{-0.25f, -0.12f};

// The values go to the bar as plain numbers and are compared with its current tool, so they must
// keep the bar's numbering.
enum Tool { kNone, kTongs, kShovel, kCandles, kRockets, kLighter, kRecordPlayer };

struct Damage {
  /// The node that the scene file lacks; none for a whole beach.
  const char* node;
  /// It has lost only its name.
  bool unnamed = false;
  /// The one tool that cannot finish without it.
  Tool unusable = kNone;
};

// The first row damages nothing and shows that the beach itself can be finished. Rows without a
// tool expect all six to work.
const Damage kDamages[] = {
    {nullptr},
    {"lajitong", false, kTongs},
    {"laji_root", false, kTongs},
    {"pangxie_root", false, kTongs},
    {"pangxie", true, kTongs},
    {"kenghou_root", false, kShovel},
    {"kengqian"},
    {"tianping"},
    {"lazhuh_root"},
    {"lazhu_chufa", false, kLighter},
    {"normal"},
    {"fired"},
    {"zhan"},
};

void spoil(const Node& beach, const Damage& damage) {
  if (!damage.node) return;
  // Finds one node, so where a name occurs twice, as normal does, the other stays whole. The name
  // must exist in the scene, since the result is used unchecked.
  Node* node = find(&beach, damage.node);
  if (damage.unnamed) {
    // The node stays in place and on show, but can no longer be found by its name.
    node->setName("");
  } else {
    node->removeFromParent();
  }
}

class ABeachWithout : public Playground, public testing::WithParamInterface<Damage> {
 protected:
  ABeachWithout() {
    // Lives only until the constructor ends, so the scene has to be loaded before then.
    const TemporaryFolder folder;
    Files::write(folder / "beach.csb", kBeach);
    beach_ = level->addChild(loadScene(folder / "beach.csb"));
    // Must come before the bar is made, so that the bar is built on the damaged beach.
    spoil(*beach_, GetParam());
    bar_ = level->addChild(create<MUVGAMECourtshipUIView>(Beach(beach_)));
  }

  /// Takes the tool, does its work on every target and lets it go.
  bool finishes(Tool tool) {
    // Words left by an earlier tool would make this one count as finished.
    level->words.clear();
    bar_->setCurrentTool(tool);
    bar_->ShowUI();
    takeBarTool(player);
    player.moveTo({400, 800});
    work(tool);
    player.release();
    player.wait(7);
    // A finished tool shows itself in one of two ways: the bar has moved on to another tool, or
    // the level has been given words.
    return bar_->getCurrentTool() != tool || !level->words.empty();
  }

 private:
  Node* target(std::string_view name, int tag) const { return find(beach_, name, tag); }
  /// Named or not.
  Node* crab() const {
    // Takes the first child whatever its name, so that the finger still reaches a crab that has
    // lost its name and the failure comes from the tool, not from the test.
    const Node* crabs = find(beach_, "pangxie_root");
    return crabs && !crabs->getChildren().empty() ? crabs->getChildren().front().get() : nullptr;
  }
  void carryTo(const Node* target, Vec2 tip = kCopyCentre) {
    // A target that was removed is passed over, and the tool simply stays where it is.
    if (target) sb::carryTo(player, target, tip);
  }
  /// Brings the lighter's flame to the target.
  void lightAt(const Node* target) {
    if (!target || !copyInHand()) return;
    const Node& lighter = *copyInHand();
    // The flame's offset from the finger is turned into a fraction of the copy's scaled size. With
    // a copy of 100 by 50 units, an offset of -30 and 20 becomes -0.3 and 0.4.
    const Vec2 toFlame = sight::find("hh_par")->getWorldPosition() - player.position();
    carryTo(target, toFlame / lighter.getContentSize().at(lighter.getScale()));
  }

  void work(Tool tool) {
    switch (tool) {
      case kTongs:
        // A crab that is let go goes back to its place.
        carryTo(crab(), kTongsTip);
        // Lets the first crab go on purpose; the second catch then has to work from its old place.
        player.release();
        player.wait(0.5);
        takeBarTool(player);
        carryTo(crab(), kTongsTip);
        player.wait(0.6);
        carryTo(find(beach_, "chufa"), kTongsTip);
        break;
      case kShovel:
        carryTo(target("kenghou", 1), kShovelTip);
        break;
      case kCandles:
      case kRockets:
        for (const int tag : tool == kCandles ? std::array{1, 2} : std::array{11, 12}) {
          carryTo(target(tool == kCandles ? "candle" : "rocket", tag));
        }
        break;
      case kLighter:
        // A candle is lit at its lazhu_chufa child, a rocket at the node itself.
        for (const int tag : {1, 2}) lightAt(find(target("candle", tag), "lazhu_chufa"));
        for (const int tag : {11, 12}) lightAt(target("rocket", tag));
        break;
      case kRecordPlayer:
        player.wait(1);
        carryTo(find(beach_, "liushengji_da"), kRecordPlayerFoot);
        break;
      case kNone:
        break;
    }
  }

  Node* beach_ = nullptr;
  MUVGAMECourtshipUIView* bar_ = nullptr;
};

TEST_P(ABeachWithout, LeavesOnlyTheToolThatNeedsItUnusable) {
  for (const Tool tool : {kTongs, kShovel, kCandles, kRockets, kLighter, kRecordPlayer}) {
    // True is expected for each tool except the one the damage names; with kNone that means all
    // six.
    EXPECT_EQ(finishes(tool), tool != GetParam().unusable) << "tool " << tool;
  }
}

INSTANTIATE_TEST_SUITE_P(Nodes, ABeachWithout, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so the undamaged case needs a word of its own.
                           if (!info.param.node) return std::string("nothing");
                           return std::string(info.param.node) + (info.param.unnamed ? "_name" : "");
                         });

}  // namespace
}  // namespace sb
