/*
 * Checks the helpers and base class that the screens are built on: finding nodes, parsing event
 * words, moving anchors, hit tests, fitting scene files to the window, the order in which touches
 * are handed out, and the life of a popup. The first groups work on bare nodes without a game. The
 * later ones need a ShellGame for its layers and clock, and step a frame after a removal before
 * they check that references to the node have gone.
 */
#include "shell/layers/effect_layer.h"
#include "shell/layers/main_layer.h"
#include "shell/layers/ui_layer.h"
#include "shell/shell_game.h"
#include "shell/view/game_helper.h"
#include "shell/view/sui_view.h"

namespace sb {
namespace {

TEST(Find, TriesDirectChildrenBeforeAnythingDeeper) {
  const auto root = make<Node>();
  root->setName("root");
  Node* first = addNode(*root, "group");
  // This item lies three levels down, the next one just two. The search below must still return
  // this one: after the direct children it goes through the first child's whole branch before the
  // second's.
  Node* deep = addNode(*addNode(*first, "inner"), "item", 2);
  addNode(*addNode(*root, "group"), "item", 2);
  Node* direct = addNode(*root, "item", 1);

  EXPECT_EQ(find(root, "item"), direct);
  EXPECT_EQ(find(root, "group"), first);
  EXPECT_EQ(find(root, "item", 2), deep);
  // The search covers what is below the node, not the node itself. It also accepts a null parent,
  // so lookups can be chained, and a node of another type than the one asked for does not match.
  EXPECT_FALSE(find(root, "root"));
  EXPECT_FALSE(find(find(root, "absent"), "item"));
  EXPECT_FALSE(find<BaseView>(root, "item"));

  // The shadow is the sibling with the same tag as the node. This first one, tagged 7, must be
  // passed over for the one tagged 1.
  addNode(*root, "yingzi", 7);
  Node* shadow = addNode(*root, "yingzi", 1);
  EXPECT_EQ(BaseView::getYingZi(direct), shadow);
}

TEST(GameHelper, ReadsTheNumbersOfAnEventWord) {
  // An empty piece between or before separators counts as 0, but one after the last separator is
  // dropped.
  const std::pair<std::string_view, std::vector<int>> cases[] = {
      {"9_10", {9, 10}}, {"4__5", {4, 0, 5}}, {"4_", {4}}, {"_007", {0, 7}}, {"", {}}};
  for (const auto& [word, numbers] : cases) EXPECT_EQ(GameHelper::getArrayByString(word, '_'), numbers) << word;
}

TEST(GameHelper, MovesAnAnchorAndNotTheNode) {
  const auto node = make<Node>();
  node->setContentSize({100, 50});
  node->setAnchor({0.5f, 0.5f});
  node->setScale({2, 3});
  // The box is 200 by 150 after scaling. Moving the anchor from the middle to (0, 1) must shift
  // the position by -100 and 75 to leave the box where it was.
  const Rect before = node->getBoundingBox();
  GameHelper::reset_anchorpoint(node, {0, 1});
  EXPECT_THAT(node->getAnchor(), IsAt(0, 1));
  EXPECT_EQ(node->getBoundingBox(), before);
}

TEST(HitTests, MeasureInTheParentsSpaceAndMissWhatCannotBeSeen) {
  const auto parent = make<Node>();
  // With the parent at twice its size, 200 in the window is 100 in its space, the node's very
  // edge, which still hits. 201 becomes 100.5 and misses.
  parent->setScale(2);
  Node* node = addNode(*parent, "button");
  // Adds up the two tests: 2 means that both hit, 0 that neither did. A result of 1 would fail
  // either expectation.
  const auto hits = [node] {
    return BaseView::getIsClickNode(node, {20, 20}) + BaseView::getIsClickNodeCircle(node, {20, 20}, 100);
  };
  EXPECT_TRUE(BaseView::getIsClickNode(node, {200, 200}));
  EXPECT_FALSE(BaseView::getIsClickNode(node, {201, 200}));
  EXPECT_TRUE(BaseView::getIsClickNodeCircle(node, {-99, 0}, 100));
  EXPECT_FALSE(BaseView::getIsClickNodeCircle(node, {-100, 0}, 100));

  node->setOpacity(kBusyOpacity);
  EXPECT_EQ(hits(), 2);
  node->setOpacity(0);
  EXPECT_EQ(hits(), 0);
  node->setOpacity(kReadyOpacity);
  parent->setVisible(false);
  EXPECT_EQ(hits(), 0);
  parent->setVisible(true);
  // A scale of 0 cannot be undone to bring the point into the parent's space, so both tests have
  // to report a miss.
  parent->setScale(0);
  EXPECT_EQ(hits(), 0);
}

TEST(HitTests, APictureIsHitWhereThirtyOfTheSamplesAreSolid) {
  const TemporaryFolder folder;
  const std::string file = folder / "picture.png";
  const auto node = make<Node>();
  node->setContentSize({20, 20});
  // A touch at (10, 15) samples columns 7 to 12 of rows 3 to 8.
  for (const auto& [count, alpha, hit] : {std::tuple{30, 200, true}, {29, 255, false}, {36, 199, false}}) {
    Image image(20, 20);
    // Fills the sampled square row by row, six to a row: 30 samples fill rows 3 to 7, and 36 fill
    // row 8 as well.
    for (int i = 0; i < count; ++i) image.pixel(7 + i % 6, 3 + i / 6)[3] = alpha;
    // Each round writes to the same path, so the hit test must not answer from the picture of the
    // round before.
    ASSERT_TRUE(image.savePng(file));
    EXPECT_EQ(BaseView::getIsClickColor(node, file, {10, 15}), hit) << count << " samples of " << alpha;
  }
  EXPECT_FALSE(BaseView::getIsClickColor(node, "absent.png", {10, 15}));
}

TEST(ReaderManager, FitsASceneFileToTheWindow) {
  // The scene is 680 by 1210, so it fits the width at scale 2 and the height at 1. Cover takes the
  // larger, giving 1360 by 2420; centred, it runs from (1210 - 2420) / 2 = -605 to 1815. Contain
  // takes the smaller and leaves 680 of the width free, 340 on each side when centred.
  ShellGame game({.size = {1360, 1210}});
  using enum ALIGNTYPE;
  const std::tuple<ALIGNTYPE, SCALETYPE, Rect> cases[] = {
      {Origin, SCALETYPE::None, {0, 0, 680, 1210}},
      {Center, SCALETYPE::Cover, {0, -605, 1360, 1815}},
      {Center, SCALETYPE::Contain, {340, 0, 1020, 1210}},
      {BottomLeft, SCALETYPE::Stretch, {0, 0, 1360, 1210}},
      {TopLeft, SCALETYPE::FitWidth, {0, -1210, 1360, 1210}},
      {Left, SCALETYPE::FitWidth, {0, -605, 1360, 1815}},
      {Top, SCALETYPE::FitHeight, {340, 0, 1020, 1210}},
      {Top, SCALETYPE::FitWidth, {0, -1210, 1360, 1210}},
      {BottomRight, SCALETYPE::Contain, {680, 0, 1360, 1210}},
      {TopRight, SCALETYPE::Cover, {0, -1210, 1360, 1210}},
      {Right, SCALETYPE::Contain, {680, 0, 1360, 1210}},
      {Bottom, SCALETYPE::Cover, {0, 0, 1360, 2420}},
  };
  for (const auto& [align, scale, box] : cases) {
    EXPECT_EQ(ReaderManager::getNodeFromStudio("l_csb/ditu.csb", align, scale)->getBoundingBox(), box)
        << "align " << static_cast<int>(align) << ", scale " << static_cast<int>(scale);
  }
  EXPECT_FALSE(ReaderManager::getActionNodeFromStudio("absent.csb", Center, SCALETYPE::Cover, true));
}

TEST(BaseView, TouchesGoToDialogsThenToADragThenToTheScreen) {
  ShellGame game;
  game.open(CURRENTSCENE::Suit);
  const Vec2 middle = game.window().center();
  game.touch(TouchPhase::Began, middle);
  game.cancelFingers();
  EXPECT_EQ(game.level()->taps, 1) << "a cancelled touch ends like any other";

  // Three taps follow that the level must not get: it has its events switched off, then a drag
  // copy exists, then a dialog is open. Its count stays at the 1 from above.
  game.level()->clearEvent(true);
  game.tap(middle);
  game.level()->clearEvent(false);
  addNode(*EffectLayer::getInstance(), kDragCopyName);
  game.tap(middle);
  // The dialog lies behind the others at -1, the drag copy is still there and its own events are
  // switched off, yet it must get the tap.
  auto* dialog = game.level()->addChild(create<Probe<SUIView>>(), -1);
  dialog->clearEvent(true);
  game.tap(middle);
  EXPECT_EQ(dialog->taps, 1);
  EXPECT_EQ(game.level()->taps, 1);
}

TEST(BaseView, APopupGrowsToItsOwnScaleAndReportsOnceBeforeItGoes) {
  ShellGame game;
  const auto popup = create<BaseView>();
  popup->addGrayLayer();
  popup->setUINode(addNode(*popup, "content"));
  // Set before the popup is added, since adding it starts the growth from 0 towards the scale
  // found here.
  popup->getUINode()->setScale(0.8f);
  UiLayer* owner = UiLayer::getInstance();
  owner->addSUINode(popup);
  EXPECT_THAT(popup->getUINode()->getScale(), IsAt(0, 0));
  game.wait(0.5);
  EXPECT_THAT(popup->getUINode()->getScale(), IsAt(0.8, 0.8));

  // Recording the parent inside the callback checks two things at once: a single entry means that
  // it ran once despite two presses, and the owner as its value means that the popup was still
  // attached.
  std::vector<Node*> parentWhenDone;
  for (int press = 0; press < 2; ++press) {
    owner->removeSUINode(popup, ADD_UI_TYPE::Pop, [&] { parentWhenDone.push_back(popup->getParent()); });
    game.wait(0.2);
  }
  // 0.4 seconds after the first press the popup is still closing, with its grey layer already
  // fading.
  EXPECT_THAT(parentWhenDone, IsEmpty());
  EXPECT_LT(find(popup, "grayLayer")->getOpacity(), 128);
  game.wait(0.5);
  EXPECT_THAT(parentWhenDone, ElementsAre(owner));
  EXPECT_FALSE(popup->getParent());
}

TEST(BaseView, ForgetsNodesThatAreGone) {
  ShellGame game;
  game.open(CURRENTSCENE::Suit);
  BaseView* view = game.level();
  Node* node = addNode(*view, "node");
  view->setClickNode(node);
  view->setUINode(node);
  view->setUIBgNode(node);
  node->removeFromParent();
  // The frame lets the removed node be destroyed; after it all three getters must return null
  // rather than the old address.
  game.frame();
  EXPECT_FALSE(view->getClickNode() || view->getUINode() || view->getUIBgNode());

  view->removeFromParent();
  game.frame();
  EXPECT_FALSE(MainLayer::getInstance()->getUINode());
}

}  // namespace
}  // namespace sb
