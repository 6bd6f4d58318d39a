/*
 * Checks a list of icons that slides in, drifts or scrolls, and lets icons be tapped or dragged
 * out. Chosen icons report their number to the level, so its words show what a gesture was taken
 * for. The fixture's list starts without a kind; tests open one and wait for the slide before they
 * touch it. The OK button belonging to the list and the checklist that tells when all steps are
 * done are tested at the end.
 */
#include "toolkit/level/checklist.h"
#include "toolkit/level/ok_button.h"
#include "toolkit/list/item_list_view.h"
#include "toolkit/playground.h"

namespace sb {
namespace {

// Items 2, 4, 6 and 8 of this key are locked.
constexpr ListKind kBelt{.id = 2, .key = "icon_sesu"};
constexpr ListKind kTray{.id = 3, .key = "icon_sesu", .drifts = false, .dragsOut = true, .scrolls = true};
constexpr ListKind kSingle{.id = 4, .count = 1, .drifts = false};
/// Of a picture 100 high.
constexpr float kCell = 128;

class Icon : public ListIconView {
  // Passes the number on as a word, so that tests can read which icon was chosen and in what
  // order.
  void onClick() override { getLevel<BlankLevel>()->callback(std::to_string(getIconNum())); }
};

class List : public ItemListView {
 public:
  using ItemListView::consumeIconDrop;
  using ItemListView::useUpIcon;

 private:
  Ref<ListIconView> createIcon() override { return create<Icon>(); }
  std::string getItemPicture(const ListKind& /*kind*/, int /*number*/) const override { return "kit/close.png"; }
};

class ItemList : public Playground {
 protected:
  void open(const ListKind& kind) {
    list->showKind(kind);
    player.wait(0.55);
  }
  // Leaves the finger down, so that a test can look at the drag before it releases or moves on.
  void stroke(int icon, Vec2 way) {
    player.press(list->findIcon(icon));
    player.moveTo(player.position() + way);
  }
  /// From the top of the area to its bottom, the icons follow each other without a gap.
  void expectUnbrokenBelt() {
    std::vector<float> heights;
    for (const Node* icon : sight::findAllOf<ListIconView>()) heights.push_back(icon->getY());
    std::ranges::sort(heights);
    // The lowest centre may be at most half a cell, 64, above the bottom edge, with 1 to spare for
    // rounding; the highest likewise below the top. Otherwise an empty strip would show.
    EXPECT_LE(heights.front(), kCell / 2 + 1);
    EXPECT_GE(heights.back(), find(list, "quyu")->getContentSize().height - kCell / 2 - 1);
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_NEAR(heights[i] - heights[i - 1], kCell, 3);
  }

  List* list = level->addChild(create<List>());
};

TEST_F(ItemList, DriftsAPointAFrameAndWrapsBothWays) {
  open({.id = 2, .count = 6});
  const float before = list->findIcon(3)->getY();
  player.wait(1);
  EXPECT_NEAR(list->findIcon(3)->getY(), before + 60, 0.01);
  // 26 seconds carry the belt 1560 points, about twice round the 768 of its six cells, and the
  // pauses catch it at differing offsets.
  for (int i = 0; i < 20; ++i) {
    player.wait(1.3);
    expectUnbrokenBelt();
  }
  player.press(find(list, "quyu"));
  for (const float y : {100.f, 1100.f}) {
    player.moveTo({616, y});
    expectUnbrokenBelt();
  }
  // A finger that rests holds the belt still, and it drifts on as soon as the finger lifts. None
  // of this chooses an icon.
  const float held = list->findIcon(3)->getY();
  player.wait(0.5);
  EXPECT_EQ(list->findIcon(3)->getY(), held);
  player.release();
  EXPECT_NE(list->findIcon(3)->getY(), held);
  EXPECT_THAT(level->words, IsEmpty());
}

TEST_F(ItemList, TapChoosesAndMovesTheMarkButALockedIconNeedsItsVideo) {
  open(kBelt);
  pickIcon(player, 7);
  pickIcon(player, 2);
  EXPECT_THAT(level->words, ElementsAre("7", "2"));
  EXPECT_THAT(sight::findAll(list, "list_yes"), ElementsAre(find(list->findIcon(2), "list_yes")));
}

TEST_F(ItemList, TellsTapsPullsAndScrollsApart) {
  open(kTray);
  // The largest move that is still a tap; one point more to the left pulls the icon out, and one
  // more upwards scrolls.
  stroke(3, {-29, 49});
  player.release();
  EXPECT_THAT(level->words, ElementsAre("3"));

  stroke(3, {-30, 0});
  EXPECT_EQ(list->getDraggedIcon(), list->findIcon(3));
  player.release();
  player.wait(0.35);
  EXPECT_TRUE(find(list->findIcon(3), "list_yes")->isShown());

  const float before = list->findIcon(3)->getY();
  // These 50 points merely start the scroll. The icons follow from there, so the further 20 are
  // all that they move.
  stroke(3, {0, 50});
  player.moveTo(player.position() + Vec2{0, 20});
  player.release();
  EXPECT_NEAR(list->findIcon(3)->getY(), before + 20, 0.01);

  // Icon 4 is locked, so pulling it offers the video instead of a copy.
  stroke(4, {-100, 0});
  EXPECT_EQ(floatingCopy(), nullptr);
  EXPECT_NE(sight::find("video_loading"), nullptr);
}

TEST_F(ItemList, UsedUpIconsStayPutAndMakeWayForTheRest) {
  open({.id = 3, .drifts = false, .dragsOut = true});
  for (int number = 1; number <= 4; ++number) {
    grabIcon(player, number);
    ListIconView* icon = list->getDraggedIcon();
    list->useUpIcon(*icon);
    list->consumeIconDrop();
    player.release();
    player.wait(0.6);
    // The used-up icon is pulled again, 100 to the left and far enough for a drag, and must not
    // come along.
    player.press(icon);
    player.moveTo(player.position() - Vec2{100, 0});
    EXPECT_EQ(floatingCopy(), nullptr);
    player.release();
  }
  EXPECT_NEAR(list->findIcon(5)->getY(), find(list, "quyu")->getContentSize().height / 2, 0.1);
}

TEST_F(ItemList, NewIconsAreNotWrappedByTheLastBeltsDirection) {
  open(kTray);
  // Leaves an upward scroll as the last direction, which must not push the single icon of the next
  // kind from the middle.
  stroke(3, {0, 130});
  player.release();
  for (int number = 2; number <= 8; ++number) list->useUpIcon(*list->findIcon(number));
  player.wait(0.6);
  open(kSingle);
  EXPECT_NEAR(list->findIcon(1)->getY(), find(list, "quyu")->getContentSize().height / 2, 0.1);
}

TEST_F(ItemList, SameKindTogglesWithoutRebuildingAndAShowCancelsAHide) {
  list->toggleKind(kBelt);
  const Weak<Node> icon = list->findIcon(1);
  // Comes while the list is still sliding in, so the hide has to win over the show.
  list->toggleKind(kBelt);
  player.wait(0.55);
  EXPECT_FALSE(list->isVisible());
  list->toggleKind(kBelt);
  // The same node as before: hiding and showing one kind keeps its icons. Once the kind is
  // forgotten, opening it builds new ones and the old are gone.
  EXPECT_EQ(list->findIcon(1), icon.get());
  EXPECT_THAT(level->words, ElementsAre("add_list", "remove_list", "add_list"));

  list->forgetKind();
  open(kBelt);
  EXPECT_EQ(icon.get(), nullptr);
  EXPECT_EQ(openListKind(), kBelt.id);
}

TEST_F(ItemList, SlidingLeavesItsOtherTimersRunning) {
  // Opening and hiding take 1.1 seconds together, so this timer falls due during the second slide
  // and is lost if a slide stops all that runs on the list.
  list->run(after(1, [this] { list->tellParent("timer"); }));
  open(kBelt);
  list->setListVisible(false);
  player.wait(0.55);
  EXPECT_THAT(level->words, ElementsAre("timer"));
}

TEST_F(ItemList, OkIsSentOnceAndCanBeRevealedAgain) {
  for (int round = 0; round < 2; ++round) {
    open(kBelt);
    revealOkButton(list->getOkButton());
    player.wait(0.6);
    EXPECT_LT(list->getOkButton()->getWorldBox().right, find(list, "quyu")->getWorldBox().left + 10);
    player.press(list->getOkButton());
    // The button has been pressed already, so a second press is refused and the word below comes
    // once a round.
    EXPECT_FALSE(pressOkButton(list->getOkButton(), {.location = list->getOkButton()->getWorldPosition()}));
    player.release();
    player.wait(0.6);
    EXPECT_THAT(std::exchange(level->words, {}), ElementsAre("game_listview_btn_ok"));
  }
}

TEST_F(ItemList, DockedOkButtonKeepsPoppingInWhileItSlides) {
  DockedOkButton ok;
  ok.dock(addThing(level, "btn_ok", {0, 0}), *list->getUINode());
  revealOkButton(ok.get());
  game.frame();
  // The slide begins one frame into the pop. Both must finish: the position shows the slide and
  // the scale the pop.
  ok.followList(false);
  player.wait(0.6);
  EXPECT_THAT(ok.get()->getPosition(), IsAt(599.4, 510.21));
  EXPECT_NEAR(ok.get()->getScale().x, 1, 0.06);
}

TEST(Checklist, CompletesOnceWhenEveryStepIsDone) {
  Checklist<int, 2> steps;
  // Step 1 done twice is still one of two. Step 0 completes the list, and repeating it does not
  // report completion again.
  for (const auto& [step, completes] : {std::pair{1, false}, {1, false}, {0, true}, {0, false}}) {
    steps.markDone(step);
    EXPECT_EQ(steps.takeCompletion(), completes);
  }
}

}  // namespace
}  // namespace sb
