/*
 * Draws the choices stored in playThrough() onto the nodes of the bride and the groom. A painter
 * reads its choice, turns the number into a picture for a named node, and adds particles if effect
 * is true, so a choice has to be stored before its painter is called. redrawBride rebuilds the
 * bride without particles, beginning with the kept face. The last two methods capture a node as a
 * kept picture and put such a picture back, which is also how the finished gown reaches the bride.
 */
#include "look/kept_picture.h"
#include "look/part_pictures.h"
#include "look/save_face_view.h"
#include "shell/effects/particle_manager.h"
#include "shell/router/screen_manager.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

constexpr int kNoChoice = 0;
constexpr int kNaturalPupils = 3;
constexpr int kOrnamentWithVeil = 8;
constexpr int kDressWithBack = 7;
constexpr int kEarringsZ = 3;
constexpr float kGownScale = 1.2f;

bool inCloseUp() {
  return ScreenManager::getInstance()->currentScene == CURRENTSCENE::Makeup;
}

/// Hair and head ornaments come in one set for the makeup level and one for every other.
std::string headPicturePrefix(std::string_view part) {
  // The two folders differ by one letter, the n: "l_tf_" becomes "l_3huazhuang/ren/l_tf_" in the
  // makeup scene and "l_3huanzhuang/ren/l_tf_" elsewhere.
  return std::string(inCloseUp() ? "l_3huazhuang/ren/" : "l_3huanzhuang/ren/").append(part);
}

bool wornBehindEarrings(int hair) {
  return hair == 1 || hair == 3 || hair == 8;
}

void sparkle(const Node* part, bool effect) {
  if (effect) ParManager::addXiangLianPar(part, 1);
}

}  // namespace

void SaveFaceView::addTongKongMUVGAME(bool effect) {
  const int chosen = playThrough().getTongKongMUVGAME();
  const Node* pupils =
      paintPart(bridePart("tongkong"), "l_3huazhuang/ren/l_mt_", chosen == kNoChoice ? kNaturalPupils : chosen);
  if (effect) ParManager::addYanJingPar(pupils);
}

void SaveFaceView::addTouFaMUVGAME(bool effect) {
  const int hair = playThrough().getTouFaMUVGAME();
  paintPart(bridePart("toufa_hou"), headPicturePrefix("l_tfh_"), hair);
  Node* front = bridePart("toufa");
  // With no hair chosen the front gets a fixed picture instead of a numbered one, and the scene
  // decides which.
  if (hair == kNoChoice) {
    paintPart(front, inCloseUp() ? "l_3huazhuang/ren/l_tf_cs.png" : "l_3huanzhuang/ren/l_tf_2.png");
  } else {
    paintPart(front, headPicturePrefix("l_tf_"), hair);
  }
  // The depth of the earrings depends on the hair, so it is set here and not with the earrings:
  // styles 1, 3 and 8 put them at z 3, the others at -3. A new style has to be sorted into
  // wornBehindEarrings.
  if (Node* earrings = bridePart("erhuan")) earrings->setZ(wornBehindEarrings(hair) ? kEarringsZ : -kEarringsZ);
  sparkle(front, effect);
}

void SaveFaceView::addXiangLianMUVGAME(bool effect) {
  sparkle(paintPart(bridePart("xianglian"), "l_3huazhuang/ren/l_xl_", playThrough().getXiangLianMUVGAME()), effect);
}

void SaveFaceView::addErHuanMUVGAME(bool effect) {
  const int earrings = playThrough().getErHuanMUVGAME();
  sparkle(paintPart(bridePart("erhuan"), "l_3huazhuang/ren/l_eh_", earrings), effect);
  sparkle(paintPart(bridePart("erhuan_hou"), "l_3huazhuang/ren/lehh_", earrings), effect);
}

void SaveFaceView::addTouShiMUVGAME(bool effect) {
  const int ornament = playThrough().getTouShiMUVGAME();
  // Ornament 8 has a second piece on a node of its own, which any other choice hides again.
  showPart(bridePart("tousha_qian"), ornament == kOrnamentWithVeil);
  sparkle(paintPart(bridePart("toushi"), headPicturePrefix("l_tsh_"), ornament), effect);
}

// At most one of three nodes shows: the everyday clothes for no choice, the gown for kGownDress,
// and one repainted node for the higher numbers. Without the node "nv" nothing is done, particles
// included.
void SaveFaceView::addLianYiMUVGAME(bool effect) {
  if (!find(this, "nv")) return;
  const int dress = playThrough().getLianYiMUVGAME();
  Node* everyday = showPart(bridePart("yifu_moren"), dress == kNoChoice);
  Node* gown = showPart(bridePart("hunsha"), dress == kGownDress);
  Node* chosen = showPart(bridePart("yifu"), dress > kGownDress);
  showPart(bridePart("yifuhou"), dress == kDressWithBack);

  // Restoring the gown starts from the node's size, so what an earlier restore did to it is undone first.
  if (paintPart(gown, kBlankGownPicture)) gown->setScale(kGownScale);
  // The restore is tried only when the gown is the chosen dress. If it fails, showSkirtBack gets 0
  // instead of the skirt's style, so the back follows the gown that is really on her.
  const bool ownGown = dress == kGownDress && addSaveFaceMUVGAME(DataManager::kGownPicture);
  showSkirtBack(this, ownGown ? playThrough().get_gk2_nv_xiayi_yangshi() : kNoChoice);
  // Picture numbers run one behind the choices: dress 7 is painted with number 6.
  if (dress > kGownDress) paintPart(chosen, "l_3huanzhuang/ren/l_yf_", dress - 1);

  if (effect)
    ParManager::addHuanZhuangParticle2(dress == kNoChoice ? everyday : dress == kGownDress ? gown : chosen, true);
}

void SaveFaceView::addXieMUVGAME(bool effect) {
  const int chosen = playThrough().getXieZiMUVGAME();
  const Node* shoes = paintPart(bridePart("xiezi"), "l_3huanzhuang/ren/l_xie_", chosen);
  showPart(bridePart("xiezi_moren"), chosen == kNoChoice);
  if (effect) ParManager::addHuanZhuangParticle(shoes, false);
}

void SaveFaceView::addShouNaMUVGAME(bool effect) {
  sparkle(paintPart(bridePart("shouna"), "l_3huanzhuang/ren/l_ph_", playThrough().getShouNaMUVGAME()), effect);
}

void SaveFaceView::addLiFu(bool effect) {
  const int cloth = playThrough().get_gk2_nan_buliao_yanse();
  const Node* groom = find(this, "nan");
  showPart(find(groom, "gk1_yifu"), cloth == kNoChoice);
  Node* suit = showPart(find(groom, "lifu_chuan"), cloth != kNoChoice);
  // The groom is back in his earlier clothes at this point, with no suit to paint or to mark with
  // particles.
  if (cloth == kNoChoice) return;
  paintPart(suit, "l_2nan/ren/lifu/l_lf_", cloth);
  if (effect) ParManager::addHuanZhuangParticle2(suit, true);
}

void SaveFaceView::redrawHead() {
  addTouFaMUVGAME(false);
  addXiangLianMUVGAME(false);
  addErHuanMUVGAME(false);
  addTouShiMUVGAME(false);
}

void SaveFaceView::redrawBride() {
  // The result is ignored, so the rest of the bride is drawn even if no face has been kept.
  addSaveFaceMUVGAME(DataManager::kFacePicture);
  redrawHead();
  addLianYiMUVGAME(false);
  addXieMUVGAME(false);
  addShouNaMUVGAME(false);
}

void SaveFaceView::onSaveFaceMUVGAME(int index) {
  if (const auto kept = KeptPicture::numbered(index)) kept->capture(find(this, kept->nodeName()));
}

// An index that KeptPicture does not know gives false before a node is looked up. A node that is
// not a Sprite is passed on as null.
bool SaveFaceView::addSaveFaceMUVGAME(int index) {
  const auto kept = KeptPicture::numbered(index);
  return kept && kept->restoreOnto(dynamic_cast<Sprite*>(bridePart(kept->nodeName())));
}

}  // namespace sb
