/*
 * Sets choices in the DataManager, calls the painters of SaveFaceView, and reads back which parts
 * are visible and what picture each one carries. No scene is opened: a test adds to the view just
 * the nodes that it needs, either a whole figure or bare sprites with the right names and tags. A
 * painter reads the choices at the moment of the call, so each choice is set before its painter
 * runs.
 */
#include <gmock/gmock.h>

#include "look/pixels.h"
#include "look/save_face_view.h"
#include "player/sight.h"
#include "shell/layers/effect_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Painters : public testing::Test {
 protected:
  void addFigure(const std::string& file, const char* name) {
    Node* figure = view_->addChild(ReaderManager::getNodeFromStudio(file, ALIGNTYPE::Origin, SCALETYPE::None));
    figure->setName(name);
    figure->setPosition({340, 100});
    figure->setScale(0.9f);
  }
  void addBride() { addFigure("figures/bride.csb", "nv"); }

  // The tag matters where several parts share a parent and the choice picks one of them by number;
  // elsewhere the 0 will do.
  static Sprite* add(Node* parent, const char* name, int tag = 0) {
    Sprite* part = parent->addChild(make<Sprite>());
    part->setName(name);
    part->setTag(tag);
    return part;
  }

  std::string pictureOn(std::string_view name) const { return find<Sprite>(view_, name)->getPicture(); }
  // Keeps the order of the names given, so the expected lists follow that order and not the tree.
  // Every name must exist in the view, because the result of the search is used unchecked.
  std::vector<std::string> shownOf(std::vector<std::string> names) const {
    std::erase_if(names, [this](const std::string& name) { return !find(view_, name)->isVisible(); });
    return names;
  }

  // Built before the choices and the view, which need a running game, and destroyed after them.
  Game game_;
  DataManager& choices_ = playThrough();
  const Ref<SaveFaceView> view_ = create<SaveFaceView>();
};

TEST_F(Painters, HairComesFromTheSetOfTheSceneAndHasAStandInForNone) {
  // One scene and hair choice with the pictures expected in front and behind, and whether the
  // earrings are drawn above the hair, that is with a positive z.
  struct Case {
    CURRENTSCENE scene;
    int hair;
    const char* front;
    const char* back;
    bool earringsOverHair;
  };
  addBride();
  for (const Case& each : {
           // The folders differ by a single letter: l_3huazhuang for Makeup, l_3huanzhuang for
           // Wedding and DressUp. With choice 0 the front picture depends on the scene, the back
           // is number 0 in both sets, and the earrings stay below.
           Case{CURRENTSCENE::Makeup, 0, "l_3huazhuang/ren/l_tf_cs.png", "l_3huazhuang/ren/l_tfh_0.png", false},
           Case{CURRENTSCENE::Makeup, 3, "l_3huazhuang/ren/l_tf_3.png", "l_3huazhuang/ren/l_tfh_3.png", true},
           Case{CURRENTSCENE::Wedding, 0, "l_3huanzhuang/ren/l_tf_2.png", "l_3huanzhuang/ren/l_tfh_0.png", false},
           Case{CURRENTSCENE::DressUp, 8, "l_3huanzhuang/ren/l_tf_8.png", "l_3huanzhuang/ren/l_tfh_8.png", true},
       }) {
    ScreenManager::getInstance()->currentScene = each.scene;
    choices_.setTouFaMUVGAME(each.hair);
    view_->redrawHead();
    EXPECT_EQ(pictureOn("toufa"), each.front);
    EXPECT_EQ(pictureOn("toufa_hou"), each.back);
    EXPECT_EQ(find(view_, "erhuan")->getZ() > 0, each.earringsOverHair) << each.front;
  }
}

TEST_F(Painters, OneDressIsWornAtATimeWithItsOwnBack) {
  addBride();
  // Puts on a dress and returns which of the five gown and dress parts are visible, so a part left
  // over from the previous dress shows up in the result.
  const auto wear = [this](int dress) {
    choices_.setLianYiMUVGAME(dress);
    view_->addLianYiMUVGAME(false);
    return shownOf({"yifu_moren", "hunsha", "xiayi4_hou", "yifu", "yifuhou"});
  };
  // The fourth skirt is the one with a back, which the gown can show once it has been saved as a
  // picture.
  choices_.set_gk2_nv_xiayi_yangshi(4);
  EXPECT_THAT(wear(7), ElementsAre("yifu", "yifuhou"));
  // The picture number is one less than the choice, as choice 1 goes to the gown, a part of its
  // own.
  EXPECT_EQ(pictureOn("yifu"), "l_3huanzhuang/ren/l_yf_6.png");
  EXPECT_THAT(wear(1), ElementsAre("hunsha")) << "the default gown has no back";
  // Saving the gown is all that changes between the two calls with choice 1, so the back must come
  // from the saved picture.
  view_->onSaveFaceMUVGAME(DataManager::kGownPicture);
  EXPECT_THAT(wear(1), ElementsAre("hunsha", "xiayi4_hou"));
  EXPECT_THAT(wear(8), ElementsAre("yifu"));
  EXPECT_THAT(wear(0), ElementsAre("yifu_moren"));
}

TEST_F(Painters, TheKeptGownIsTheSameHoweverOftenItIsPutOn) {
  addBride();
  choices_.setLianYiMUVGAME(1);
  view_->addLianYiMUVGAME(false);
  // Taken while the gown still has its default look, before saving, so it is the model for the
  // saved one.
  const Image intended = pictureOf(*find(view_, "hunsha"));
  view_->onSaveFaceMUVGAME(DataManager::kGownPicture);
  // Fitting a picture to its target changes the target; a fit that built on the previous one would
  // drift further with each call.
  for (int time = 0; time < 3; ++time) view_->addLianYiMUVGAME(false);
  EXPECT_THAT(pictureOn("hunsha"), testing::EndsWith("face1.png"));
  EXPECT_EQ(countMisfits(pictureOf(*find(view_, "hunsha")), intended), 0);
}

TEST_F(Painters, TheVeilTheFlatsAndTheEverydayClothesGoWithTheirChoice) {
  addBride();
  addFigure("figures/groom.csb", "nan");
  // Sets the three choices, then needs both redraws: the bride's for ornament and shoes, the
  // groom's for the cloth.
  const auto wear = [this](int ornament, int shoes, int cloth) {
    choices_.setTouShiMUVGAME(ornament);
    choices_.setXieZiMUVGAME(shoes);
    choices_.set_gk2_nan_buliao_yanse(cloth);
    view_->redrawBride();
    view_->addLiFu(false);
    return shownOf({"tousha_qian", "xiezi_moren", "gk1_yifu", "lifu_chuan"});
  };
  // Empties the record, so that the check at the end hears only the redraws in between.
  game_.audio().takePlayed();
  EXPECT_THAT(wear(8, 0, 0), ElementsAre("tousha_qian", "xiezi_moren", "gk1_yifu"));
  EXPECT_THAT(wear(7, 2, 5), ElementsAre("lifu_chuan"));
  EXPECT_EQ(pictureOn("lifu_chuan"), "l_2nan/ren/lifu/l_lf_5.png");
  EXPECT_THAT(game_.audio().takePlayed(), IsEmpty()) << "a redraw has no effects";
}

TEST_F(Painters, PartsThatASceneLacksArePassedOver) {
  // Not the bride's hair, as it is not below her.
  const Sprite* tool = add(view_, "toufa");
  using View = SaveFaceView;
  // These painters take a flag and those in the next loop take nothing, so one list of member
  // pointers cannot hold both. None of them finds its parts here, and each must return without
  // touching anything.
  for (const auto painter :
       {&View::addTongKongMUVGAME, &View::addTouFaMUVGAME, &View::addXiangLianMUVGAME, &View::addErHuanMUVGAME,
        &View::addTouShiMUVGAME, &View::addLianYiMUVGAME, &View::addXieMUVGAME, &View::addShouNaMUVGAME, &View::addLiFu,
        &View::addGK5JieZhiNan, &View::addGK5JieZhiNv}) {
    (*view_.*painter)(true);
  }
  for (const auto painter :
       {&View::addGK2ShangYiYangShiMUVGAME, &View::addGK2XiaYiYangShiMUVGAME, &View::addGK2QunShaMUVGAME,
        &View::addGK2ZhuangShiMUVGAME, &View::addGK3BaoZhuangMUVGAME, &View::addGK3ZhuangShiMUVGAME, &View::redrawCake,
        &View::addGK4MaKaLong, &View::addGK4MaKaLongZhuangShi}) {
    (*view_.*painter)();
  }
  // The face has nowhere to go either, and this painter reports that by returning false.
  EXPECT_FALSE(view_->addSaveFaceMUVGAME(DataManager::kFacePicture));
  EXPECT_THAT(tool->getPicture(), IsEmpty());
}

TEST_F(Painters, AChosenSkirtReplacesTheDefaultOneAndOnlyTheFourthHasABack) {
  for (const char* name : {"moren_xiayi", "xiayi", "xiayi4_hou"}) add(view_, name);
  const auto cut = [this](int style) {
    choices_.set_gk2_nv_xiayi_yangshi(style);
    view_->addGK2XiaYiYangShiMUVGAME();
    return shownOf({"moren_xiayi", "xiayi", "xiayi4_hou"});
  };
  EXPECT_THAT(cut(0), ElementsAre("moren_xiayi"));
  EXPECT_THAT(cut(4), ElementsAre("xiayi", "xiayi4_hou"));
  EXPECT_THAT(cut(5), ElementsAre("xiayi"));
  // Only the 5 comes from the choice made here; the 8 is not set by this test.
  EXPECT_EQ(pictureOn("xiayi"), "l_2nv/ren/xiayi/l_xy_5_8.png");
}

TEST_F(Painters, TheCakeTheTowerAndTheBouquetEachFindTheirOwnDecoration) {
  // Three parents each hold a child called zhuangshi, so a search for that name from the top of
  // the view could end at the wrong one. The painters have to start from the cake, the tower or
  // the bouquet.
  Node* cake = add(view_, "dangao");
  Node* cakeTops = add(cake, "zhuangshi");
  Node* towerTops = add(add(view_, "makoalongta"), "zhuangshi");
  const Sprite* bow = add(add(view_, "bouquet"), "zhuangshi", 100);
  const Sprite* fruit = add(add(cake, "shuiguo_root"), "fruit");
  add(cakeTops, "cake1", 1);
  add(cakeTops, "cake2", 2);
  add(towerTops, "tower1", 1);
  add(towerTops, "tower2", 2);

  // No choice is made for the tower. If its painter took the cake's 2, tower2 would be visible
  // instead of tower1.
  choices_.set_gk4_dangao_zhuangshi(2);
  choices_.set_gk4_dangao_shuiguo(3);
  choices_.set_gk3_hua_zhuangshi(4);
  view_->redrawCake();
  view_->addGK4MaKaLongZhuangShi();
  view_->addGK3ZhuangShiMUVGAME();
  EXPECT_THAT(shownOf({"cake1", "cake2", "tower1", "tower2"}), ElementsAre("cake2", "tower1"));
  EXPECT_EQ(fruit->getPicture(), "l_4/dangao/ui/l_ui_10.png");
  EXPECT_EQ(bow->getPicture(), "l_3penghua/zhuangshi/l_zs_4.png");
}

TEST_F(Painters, AMacaronTakesTheFlavourOfItsCellAndOneOutsideTheTowerNone) {
  Node* tower = add(view_, "makoalongta");
  const Sprite* inside = add(add(tower, "ceng", 2), "macaron", 3);
  const Sprite* beyond = add(add(tower, "ceng", 7), "macaron", 9);
  std::vector<int> flavours(DataManager::kMacaronCount, 1);
  // Cell 3 of layer 2 has to read entry 9, the only one that is not 1, so a wrong index shows in
  // the last digit of the picture name. Cell 9 of layer 7 has no entry and must stay without a
  // picture.
  flavours[9] = 5;
  choices_.set_gk4_makalong_zhuangshi_vec(flavours);
  view_->addGK4MaKaLong();
  EXPECT_EQ(inside->getPicture(), "l_4/makalong/tanchukuang/1/l_3_5.png");
  EXPECT_THAT(beyond->getPicture(), IsEmpty());
}

TEST_F(Painters, NewLampsReplaceTheOldOnesAndTheirGlitter) {
  for (const int lamps : {2, 3}) {
    choices_.set_gk4_dengguang(lamps);
    view_->addGK4DengGuang(true);
  }
  EXPECT_EQ(sight::findAll(view_, "dengguang").size(), 1u);
  // The glitter hangs in the effect layer and not below the lamps, so removing the old lamps does
  // not take it away by itself.
  EXPECT_EQ(sight::findAll(EffectLayer::getInstance(), "dengguang_par").size(), 1u);
}

}  // namespace
}  // namespace sb
