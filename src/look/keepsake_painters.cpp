/*
 * Draws the stored choices for the gown's pieces, the bouquet, the cake, the lamps, the macaron
 * tower and the rings. The painters read playThrough(), so the caller stores a choice first and
 * then calls the matching painter. Most swap a picture on a named node; the cake's toppers and the
 * tower's ornaments are all in the scene already, and the tag decides which one shows. The gown
 * and bouquet painters always add particles, the lamps and rings do so on request, and the cake
 * and tower painters add none.
 */
#include <fmt/core.h>

#include "engine/action/actions.h"
#include "look/part_pictures.h"
#include "look/save_face_view.h"
#include "shell/effects/particle_manager.h"
#include "shell/layers/effect_layer.h"
#include "shell/layers/main_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

constexpr int kDefaultStyle = 0;
// The bouquet shares its node names with the cake and the tower; its own nodes carry this tag.
constexpr int kBouquetTag = 100;
constexpr int kCakeTiers = 3;

/// None for a null node.
std::vector<Ref<Node>> childrenOf(const Node* node) {
  // The copy holds a reference to each child, so a loop over it does not depend on the parent's
  // own list staying unchanged.
  return node ? node->copyChildren() : std::vector<Ref<Node>>{};
}

/// Shows a chosen bodice or skirt in place of the default one.
void wearGownPiece(Node* piece, Node* defaultPiece, int style, std::string_view picture) {
  // Style 0 hides the piece and leaves the default one as it was; the default is hidden only once
  // there is something to take its place.
  showPart(piece, style != kDefaultStyle);
  if (style == kDefaultStyle) return;
  showPart(defaultPiece, false);
  paintPart(piece, picture);
}

/// A banner, which may come and go, lifts the whole screen and would push the lamps out of sight.
void hangFromWindowTop(Node& lamps) {
  // The height at the time of the call is kept as home, so this must run while the lamps are at
  // their laid-out place. With home at 900 and the layer lifted by 60, they go to 840, which is
  // 900 again on the screen.
  lamps.run(repeatForever(
      tween(1, [home = lamps.getY()](Node& node, float) { node.setY(home - MainLayer::getInstance()->getY()); })));
}

}  // namespace

void SaveFaceView::addGK2ShangYiYangShiMUVGAME() {
  const int style = playThrough().get_gk2_nv_shangyi_yangshi();
  Node* bodice = find(this, "shangyi");
  // This is the unsprayed picture, the same one that takeBodice remembers as the base for the
  // spray.
  wearGownPiece(bodice, find(this, "moren_shangyi"), style, bodicePicture(style));
  ParManager::addHuanZhuangParticle(bodice, true);
}

void SaveFaceView::addGK2XiaYiYangShiMUVGAME() {
  const int style = playThrough().get_gk2_nv_xiayi_yangshi();
  Node* skirt = find(this, "xiayi");
  wearGownPiece(skirt, find(this, "moren_xiayi"), style, skirtPicture(style));
  // The back is a separate part that depends on the style. addLianYiMUVGAME shows it again from
  // the same stored choice when the bride wears the finished gown.
  showSkirtBack(this, style);
  ParManager::addHuanZhuangParticle2(skirt, true);
}

void SaveFaceView::addGK2QunShaMUVGAME() {
  // The gown level hides the veil and the decoration when it starts, so choosing one also has to
  // make its node visible.
  Node* veil = showPart(find(this, "qunsha"));
  paintPart(veil, "l_2nv/ren/sha/l_sha_", playThrough().get_gk2_nv_qunsha());
  ParManager::addHuanZhuangParticle2(veil, true);
}

void SaveFaceView::addGK2ZhuangShiMUVGAME() {
  Node* decoration = showPart(find(this, "zhuangshi"));
  paintPart(decoration, "l_2nv/ren/zhuangshi/l_zs_", playThrough().get_gk2_nv_zhuangshi());
  ParManager::addHuanZhuangParticle(decoration, false);
}

void SaveFaceView::addGK3BaoZhuangMUVGAME() {
  const int wrapping = playThrough().get_gk3_hua_baozhuang();
  // The wrapping is a sheet in front and a sheet behind, painted with the same number from two
  // sets of pictures.
  Node* front = showPart(find(this, "baozhuangzhi_qian", kBouquetTag));
  paintPart(front, "l_3penghua/baozhuangzhi/l_bz_", wrapping);
  paintPart(showPart(find(this, "baozhuangzhi_hou", kBouquetTag)), "l_3penghua/baozhuangzhi/l_bzl_", wrapping);
  ParManager::addHuanZhuangParticle(front, true);
}

void SaveFaceView::addGK3ZhuangShiMUVGAME() {
  Node* decoration = showPart(find(this, "zhuangshi", kBouquetTag));
  paintPart(decoration, "l_3penghua/zhuangshi/l_zs_", playThrough().get_gk3_hua_zhuangshi());
  ParManager::addHuanZhuangParticle(decoration, false);
}

void SaveFaceView::addGK4DanGaoSeSu() {
  for (int tier = 1; tier <= kCakeTiers; ++tier) {
    // The tier is both the node's tag and part of the picture's name: tier 2 in colour 4 takes
    // number 4 from the prefix "l_4/dangao/dangao/dangaopi/l_dg2_".
    paintPart(find(find(this, "dangao"), "ceng_sesu", tier), fmt::format("l_4/dangao/dangao/dangaopi/l_dg{}_", tier),
              playThrough().get_gk4_dangao_sesu());
  }
}

void SaveFaceView::addGK4DanGaoBiaoHua() {
  const Node* borders = cakePart("bianyuan_root");
  const int piping = playThrough().get_gk4_dangao_biaohua();
  // One number serves all three borders, each with a folder of its own. The node "xia" takes its
  // pictures from the folder "di"; the other two share their folder's name.
  paintPart(find(borders, "xia"), "l_4/add/di/l_by_", piping);
  paintPart(find(borders, "zhong"), "l_4/add/zhong/l_by_", piping);
  paintPart(find(borders, "shang"), "l_4/add/shang/l_by_", piping);
}

void SaveFaceView::addGK4DanGaoNaiYou() {
  paintPart(cakePart("naiyouhua"), "l_4/dangao/dangao/l_ny_", playThrough().get_gk4_dangao_naiyou());
}

void SaveFaceView::addGK4DanGaoShuiGuo() {
  const std::string picture = fruitPicture(playThrough().get_gk4_dangao_shuiguo());
  for (const Ref<Node>& fruit : childrenOf(cakePart("shuiguo_root"))) paintPart(fruit, picture);
}

void SaveFaceView::addGK4DanGaoZhuangShi() {
  for (const Ref<Node>& topper : childrenOf(cakePart("zhuangshi"))) {
    // If no tag equals the stored choice, all the toppers end up hidden.
    topper->setVisible(topper->getTag() == playThrough().get_gk4_dangao_zhuangshi());
  }
}

void SaveFaceView::redrawCake() {
  addGK4DanGaoSeSu();
  addGK4DanGaoNaiYou();
  addGK4DanGaoBiaoHua();
  addGK4DanGaoShuiGuo();
  addGK4DanGaoZhuangShi();
}

void SaveFaceView::addGK4DengGuang(bool effect) {
  // The old lamps are found by the name that is set below; without that name, each change would
  // add another set on top.
  removeChildByName("dengguang");
  const std::string file = fmt::format("l_csb/dengguang_{}.csb", playThrough().get_gk4_dengguang());
  if (Node* lamps = addChild(ReaderManager::getActionNodeFromStudio(file, ALIGNTYPE::Top, SCALETYPE::FitWidth, true))) {
    lamps->setName("dengguang");
    hangFromWindowTop(*lamps);
  }
  if (!effect) return;
  // The glitter hangs in the effect layer and not in this view, so it has to be removed separately
  // before a new one is added. It is placed by the window's size, halfway across and three
  // quarters up.
  EffectLayer::getInstance()->removeChildByName("dengguang_par");
  Node* glitter = ParManager::addParticle("Velmora/huandeng.plist", windowSize().at({0.5f, 0.75f}));
  glitter->setScale(ScreenManager::getScreenBigScale());
  glitter->setName("dengguang_par");
}

void SaveFaceView::addGK4MaKaLong() {
  const std::vector<int> flavours = playThrough().get_gk4_makalong_zhuangshi_vec();
  for (int layer = 1; layer <= kTowerLayers; ++layer) {
    for (const Ref<Node>& macaron : childrenOf(find(find(this, "makoalongta"), "ceng", layer))) {
      const int place = macaron->getTag();
      const int cell = macaronEntry(layer, place);
      // A macaron with no entry in the stored flavours keeps the picture it has. std::ssize is
      // signed, so the comparison with an int is an ordinary one.
      if (cell < 0 || cell >= std::ssize(flavours)) continue;
      paintPart(macaron, macaronPicture(place, flavours[cell]));
    }
  }
}

void SaveFaceView::addGK4MaKaLongZhuangShi() {
  for (const Ref<Node>& ornament : childrenOf(find(find(this, "makoalongta"), "zhuangshi"))) {
    // Running actions are stopped first, so that none can change the opacity again after it has
    // been reset.
    ornament->stopAllActions();
    ornament->setOpacity(kOpaque);
    ornament->setVisible(ornament->getTag() == playThrough().get_gk4_makalong_zhuangshi());
  }
}

void SaveFaceView::addGK5JieZhiNan(bool effect) {
  showRing("l_5/jiaohuanjiezhi/l_nan_", playThrough().get_gk5_jiezhi_nan(), effect);
}

void SaveFaceView::addGK5JieZhiNv(bool effect) {
  showRing("l_5/jiaohuanjiezhi/l_nv_", playThrough().get_gk5_jiezhi_nv(), effect);
}

void SaveFaceView::showRing(std::string_view prefix, int ring, bool effect) {
  paintPart(find(this, "jiezhi"), prefix, ring);
  // The ring in the box comes from the same set of pictures for both rings; the prefix passed in
  // affects just the first node. The particles go to the boxed ring.
  const Node* boxed = paintPart(find(this, "jiezhi2"), "l_5/jiaohuanjiezhi/jiezhihe/l_nv_", ring);
  if (effect) ParManager::addHuanZhuangParticle(boxed, false);
}

}  // namespace sb
