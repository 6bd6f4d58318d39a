/*
 * Plays dialogue inserts and comics on the blank level and checks what they report to it. A
 * typical test opens a view, lets the player wait or tap, then compares the recorded words.
 * takeWords() also empties the record, so each round of a loop starts afresh. The typewriter has
 * its own tests, and its word is filtered out where only the insert's report matters.
 */
#include "shell/state/data_manager.h"
#include "toolkit/playground.h"
#include "toolkit/story/comic_view.h"
#include "toolkit/story/dialogue_view.h"
#include "toolkit/story/typewriter.h"

namespace sb {
namespace {

class Story : public Playground {
 protected:
  Story() : Playground({.size = {768, 1024}}) {}

  /// What the level was told, apart from the typewriter's word.
  std::vector<std::string> takeWords() {
    // The typewriter's word is dropped first; the exchange then leaves an empty list, so a second
    // call in a row returns nothing.
    std::erase(level->words, "game_duihua_over");
    return std::exchange(level->words, {});
  }
};

TEST(Typewriter, SplitsWholeCharactersEvenOfDamagedText) {
  EXPECT_THAT(DuiHuaHelp::parseUTF8("aé好💍"), ElementsAre("a", "é", "好", "💍"));
  // No byte is lost: the stray continuation byte stays with the x after it, and the last two
  // bytes, the start of a three-byte character, come out as one short piece.
  EXPECT_THAT(DuiHuaHelp::parseUTF8("\x80xy\xE5\xA5"), ElementsAre("\x80x", "y", "\xE5\xA5"));
}

TEST_F(Story, TypewriterShowsACharacterEveryFourFramesAndThenReports) {
  Text* label = addGroup(level, "box")->addChild(make<Text>("a好c"));
  DuiHuaHelp::getInstance()->onRun(label, false);
  // Each text is checked before four more frames pass. The whole text is there after 12 frames, is
  // still busy after 16, and the label is ready after 20.
  for (const char* shown : {"", "a", "a好", "a好c", "a好c"}) {
    EXPECT_EQ(label->getRevealed(), shown);
    EXPECT_EQ(label->getOpacity(), kBusyOpacity);
    for (int frame = 0; frame < 4; ++frame) game.frame();
  }
  EXPECT_EQ(label->getOpacity(), kReadyOpacity);
  player.wait(1);
  EXPECT_THAT(level->words, ElementsAre("game_duihua_over"));
}

TEST_F(Story, EveryInsertIsReadThroughWhileTheLevelWaits) {
  for (const char* word : {"1_1", "4_5", "6_6", "7_7", "8_8", "9_9", "10_10"}) {
    bool levelRan = false;
    // Started before the insert opens, so levelRan staying false shows that the level's own
    // actions are held back.
    level->run(call([&] { levelRan = true; }));
    // Held weakly so that the test does not keep the insert alive; it must be gone at the end of
    // the round.
    const Weak<Node> insert = openDialogue(*level, word);
    player.wait(1);
    player.tap(game.window().center());
    EXPECT_NE(sight::find("ren"), nullptr) << word;
    EXPECT_FALSE(levelRan);
    player.clearTheWay();
    player.wait(0.55);
    EXPECT_THAT(takeWords(), ElementsAre(word));
    EXPECT_TRUE(levelRan);
    EXPECT_EQ(insert.get(), nullptr);
  }
  EXPECT_EQ(level->touches, 0);
}

TEST_F(Story, OnlyTheSkipButtonCutsALineShort) {
  openDialogue(*level, "4_5");
  player.wait(1.1);
  EXPECT_NEAR(sight::find("ren", 3)->getWorldBox().left, 0, 0.1);
  player.tap(game.window().center());
  player.wait(0.6);
  EXPECT_EQ(sight::find("text", 5), nullptr);
  player.tap(sight::find("skip_sprite"));
  player.tap(sight::find("skip_sprite"));
  player.wait(1.1);
  EXPECT_NEAR(sight::find("ren", 4)->getWorldBox().right, 768, 0.1);
  EXPECT_THAT(level->words, IsEmpty());
}

TEST_F(Story, BlindfoldInsertShowsItsWearerThroughoutAndStaysUntilRemoved) {
  const Weak<ChaHuaView> insert = openDialogue(*level, "2_3");
  // One speaker wears the blindfold, so the level knows whom to put it on.
  const std::vector<Node*> pieces = {find(insert, "yanzhao_sy"), find(insert, "yanzhao_daishang")};
  for (const std::string_view piece : {"yanzhao_sy", "yanzhao_daishang"}) {
    int carriers = 0;
    // A plain find would not reveal a second carrier, so the walk counts them all.
    insert->forEachBackToFront([&](const Node& node) { carriers += node.getName() == piece ? 1 : 0; });
    EXPECT_EQ(carriers, 1) << piece;
  }
  ASSERT_EQ(pieces[0]->getParent(), pieces[1]->getParent());
  const Node* wearer = pieces[0]->getParent();
  for (const int line : {2, 3}) {
    player.waitUntil("the line to be typed out", [line] { return sight::isReady(sight::find("text", line)); });
    EXPECT_TRUE(wearer->isShown()) << line;
    EXPECT_FALSE(pieces[0]->isVisible() || pieces[1]->isVisible()) << line;
    player.tap(game.window().center());
  }
  player.wait(0.6);
  EXPECT_THAT(takeWords(), ElementsAre("2_3"));
  EXPECT_TRUE(wearer->isShown());
  // The insert has reported but is still there; this tap must now pass through it to the level.
  player.tap(game.window().center());
  EXPECT_EQ(level->touches, 1);
  insert->callback("remove");
  player.wait(0.55);
  EXPECT_EQ(insert.get(), nullptr);
}

TEST_F(Story, StartWordThatNamesNoLineEndsTheInsertAtOnce) {
  for (const char* word : {"11_12", "4", "", "x_y"}) {
    const Ref<ChaHuaView> insert = create<ChaHuaView>();
    insert->callback(word);
    level->addChild(insert);
    game.frame();
    EXPECT_THAT(takeWords(), ElementsAre(word));
    EXPECT_FALSE(MainLayer::getInstance()->isPaused());
  }
}

TEST_F(Story, ComicShowsItsRoomsPanelAndClosesOnceItsButtonIsIn) {
  for (const int room : {1, 2, 4, 5}) {
    DataManager::getInstance()->setLastRoomMUVGAME(room);
    openComic(*level);
    player.waitUntil("the close button", [] { return sight::find("close"); });
    EXPECT_THAT(sight::findAll(level, "manhua"), ElementsAre(find(level, "manhua", room)));
    // Kept so that the later taps land on the same spot even while the button is going away.
    const Vec2 button = sight::find("close")->getWorldPosition();
    player.wait(0.2);
    // Comes 0.2 seconds after the button is first seen and must have no effect: no word is
    // recorded even a second later.
    player.tap(button);
    player.wait(1);
    EXPECT_THAT(takeWords(), IsEmpty());
    // Two taps must still give a single "manhua_over".
    player.tap(button);
    player.tap(button);
    player.wait(1);
    EXPECT_THAT(takeWords(), ElementsAre("manhua_over"));
    EXPECT_EQ(find(level, "ManHuaView"), nullptr);
  }
}

TEST_F(Story, ComicOfARoomWithoutAPanelClosesItself) {
  DataManager::getInstance()->setLastRoomMUVGAME(3);
  openComic(*level);
  player.wait(1.1);
  EXPECT_THAT(takeWords(), ElementsAre("manhua_over"));
  EXPECT_EQ(find(level, "ManHuaView"), nullptr);
}

}  // namespace
}  // namespace sb
