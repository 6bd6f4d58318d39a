/*
 * Tests the shared effects on a single node at (100, 200), stepping the game's clock and comparing
 * positions, scales and files. Effects that live on the effect layer are observed through the
 * places of its children, in order. The checks mix states during an effect with what must remain
 * or be gone afterwards.
 */
#include "engine/core/missing.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/layers/effect_layer.h"
#include "shell/shell_game.h"

namespace sb {
namespace {

class Effects : public testing::Test {
 protected:
  // Runs after the members are set up, so the node exists. The game must be declared before the
  // node, which is added to the game's screen.
  Effects() { node->setPosition({100, 200}); }

  static std::vector<Vec2> effectPlaces() {
    std::vector<Vec2> places;
    for (const Ref<Node>& effect : EffectLayer::getInstance()->getChildren()) places.push_back(effect->getPosition());
    return places;
  }

  // Twice the design's width; 1400 design points high.
  ShellGame game{{.size = {1360, 2800}}};
  Node* node = addNode(*sight::screen(), "tool", 1, {70, 140});
};

TEST_F(Effects, AFigureLeavesAndComesBackToItsPlace) {
  // Outside is one full window away in design points, 680 across or 1400 up: 100 - 680 = -580 and
  // 200 + 1400 = 1600.
  const std::pair<ENTER_DIRECTOR, Vec2> sides[] = {{ENTER_DIRECTOR::Left, {-580, 200}},
                                                   {ENTER_DIRECTOR::Right, {780, 200}},
                                                   {ENTER_DIRECTOR::Top, {100, 1600}},
                                                   {ENTER_DIRECTOR::Bottom, {100, -1200}}};
  for (const auto& [side, outside] : sides) {
    EffectManager::OutRole(node, side, 1);
    game.wait(1);
    EXPECT_FALSE(node->isVisible());
    EffectManager::EnterRole(node, side, 1);
    // The figure is put outside at once, before any time passes, and then travels back within the
    // second.
    EXPECT_THAT(node->getPosition(), IsAt(outside.x, outside.y));
    game.wait(1);
    EXPECT_THAT(node->getPosition(), IsAt(100, 200));
  }
}

TEST_F(Effects, AToolFliesInFromTheNearerSideAndRocksUntilItIsPressed) {
  EffectManager::addToolEffect(node);
  // At x = 100 the left side is nearer, so the flight starts at a negative x.
  EXPECT_LT(node->getX(), 0);
  game.wait(1.3);
  EXPECT_THAT(node->getPosition(), IsAt(100, 200));
  EXPECT_NEAR(node->getRotation(), -15, 0.1);
  // The last two arguments are the scale to settle at, and the rocking must stop too.
  EffectManager::playToFlatToInit(node, 2, 3);
  game.wait(0.3);
  EXPECT_THAT(node->getScale(), IsAt(2, 3));
  EXPECT_FALSE(node->isRunningActions());
}

TEST_F(Effects, ShakesAndSpinsLeaveANodeAsItWas) {
  EffectManager::shakeNode(node);
  game.wait(0.1);
  // The second shake starts while the first still has the node displaced; it must not take that
  // place for the node's own.
  EffectManager::shakeNode(node);
  EffectManager::addPinTu(node);
  game.wait(1.3);
  EXPECT_THAT(node->getPosition(), IsAt(100, 200));
  EXPECT_THAT(node->getScale(), IsAt(1, 1));
  EXPECT_EQ(node->getRotation(), 0);
  // Exactly one sound is played in all, although there are two shakes and a spin.
  EXPECT_THAT(game.audio().takePlayed(), ElementsAre("unuse.mp3"));
}

TEST_F(Effects, TheSweepHidesTheWindowForASecondAndClearsUp) {
  EffectManager::addChangeView();
  EffectManager::addPrintScreen();
  // The pauses add up, so the veil is checked at 0.5 and at 1.5 seconds. Containing two opposite
  // corners means covering the whole window.
  for (const double pause : {0.5, 1.0}) {
    game.wait(pause);
    const Node* veil = sight::findPicture("zhuanchang.png");
    EXPECT_EQ(veil->getOpacity(), kOpaque);
    EXPECT_TRUE(veil->boxContains({1, 1}) && veil->boxContains({1359, 2799}));
  }
  game.wait(6);
  EXPECT_THAT(effectPlaces(), IsEmpty());
}

TEST_F(Effects, ATargetHasOneHintAndTheScreenOneGuide) {
  Node* other = addNode(*sight::screen(), "tool", 2);
  // The node's second hint adds nothing: two hints remain, its own and that of the other node,
  // which stands at the origin.
  for (const Node* target : {node, other, node}) ParManager::addEffTiShi(target, 1);
  EXPECT_THAT(effectPlaces(), ElementsAre(IsAt(100, 200), IsAt(0, 0)));
  ParManager::removeEffTiShi(node);
  ParManager::addGuideTiShi(other, 1);
  ParManager::addGuideTiShi(node, 1);
  // The hint of the other node stays, and the second guide has replaced the first.
  EXPECT_THAT(effectPlaces(), ElementsAre(IsAt(0, 0), IsAt(100, 200)));

  Node* holder = addNode(*sight::screen(), "holder");
  holder->setScale(4);
  ParManager::addNodeTiShi(holder, node, 1);
  // The hint is named after its target and must stand on it in the world, so the holder's scale of
  // 4 has to be undone.
  EXPECT_THAT(find(holder, "tool")->getWorldPosition(), IsAt(100, 200));
}

TEST_F(Effects, TwoSparklesZigzagUpAnOutfit) {
  ParManager::addHuanZhuangParticle2(node, true);
  game.wait(0.4);
  // The sparkles start 10 and 60 to the right of the node's position, and climb 80 in the 1.6
  // seconds between the checks.
  EXPECT_THAT(effectPlaces(), ElementsAre(IsAt(110, 240), IsAt(160, 240)));
  game.wait(1.6);
  EXPECT_THAT(effectPlaces(), ElementsAre(IsAt(110, 320), IsAt(160, 320)));
}

TEST_F(Effects, EveryEffectFindsItsFiles) {
  // Some draw their file by chance.
  for (int round = 0; round < 20; ++round) {
    ParManager::addWanChengParticle(node, true);
    // The flag is true in the first round only, so both of its values are tried.
    ParManager::addHuanZhuangParticle(node, round == 0);
    ParManager::addHuanZhuangParticle2(node, round == 0);
  }
  ParManager::addChuXianParticle(node);
  ParManager::addXiangLianPar(node, 1);
  ParManager::addYanJingPar(node);
  ParManager::addTongGuanPar();
  ParManager::addEffTiShi(node, 1);
  ParManager::addGuideTiShi(node, 1);
  EffectManager::addDuiGou(node);
  EffectManager::addToolEffect(node);
  EffectManager::shakeNode(node);
  EffectManager::addChangeView();
  EffectManager::addPrintScreen();
  // One check covers all the effects above, since the missing files are gathered until they are
  // taken.
  EXPECT_THAT(takeMissing(), IsEmpty());
}

}  // namespace
}  // namespace sb
