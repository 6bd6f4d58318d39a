/*
 * Fills the wardrobe's lists and puts on what the player taps. One table, kOffers, ties a category
 * to its icons, to the setter that stores the choice and to the painter that shows it. addList
 * reads a row to open a list, and an icon's onClick finds the same row again by its style number.
 * The gown's icon is built differently, from the kept picture of the player's gown or else from a
 * default one.
 */
#include "look/dress_up/dress_up_list.h"

#include "engine/storage/settings.h"
#include "look/dress_up/dress_up_level.h"
#include "look/kept_picture.h"
#include "look/part_pictures.h"
#include "shell/state/data_manager.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

using enum MUVGAMEZhuangBan_LIST;

// A new category needs a row of this kind; without one, addList and onClick do nothing for it. The
// setter and the painter are member pointers, so a single onClick serves the whole wardrobe.
struct Offer {
  MUVGAMEZhuangBan_LIST kind;
  std::string_view key;
  std::string_view iconPrefix;
  SelectionMark mark;
  void (DataManager::*store)(int);
  void (SaveFaceView::*putOn)(bool);
  /// The setting that the choice is also written to, if any.
  std::string_view setting = {};
};

// The jewels have the makeup level's keys, so what is unlocked there is unlocked here.
constexpr Offer kOffers[] = {
    {Hair, "icon_ZhuangBan_TouFa_MUVGAME", "l_3huanzhuang/ui/l_tf_", SelectionMark::Tag, &DataManager::setTouFaMUVGAME,
     &SaveFaceView::addTouFaMUVGAME, "toufa"},
    {HeadOrnament, "icon_MUVGAMEHuaZhuang_toushi", "l_3huazhuang/ui/l_ts_", SelectionMark::Ring,
     &DataManager::setTouShiMUVGAME, &SaveFaceView::addTouShiMUVGAME},
    {Necklace, "icon_MUVGAMEHuaZhuang_xianglian", "l_3huazhuang/ui/l_xl_", SelectionMark::Tag,
     &DataManager::setXiangLianMUVGAME, &SaveFaceView::addXiangLianMUVGAME, "xianglian"},
    {Earrings, "icon_MUVGAMEHuaZhuang_erhuan", "l_3huazhuang/ui/l_eh_", SelectionMark::Tag,
     &DataManager::setErHuanMUVGAME, &SaveFaceView::addErHuanMUVGAME, "erhuan"},
    {Dress, "icon_ZhuangBan_LianYi_MUVGAME", "l_3huanzhuang/ui/l_yf_", SelectionMark::Tag,
     &DataManager::setLianYiMUVGAME, &SaveFaceView::addLianYiMUVGAME, "lianyi"},
    {Shoes, "icon_ZhuangBan_Xie_MUVGAME", "l_3huanzhuang/ui/l_xie_", SelectionMark::Tag, &DataManager::setXieZiMUVGAME,
     &SaveFaceView::addXieMUVGAME, "xie"},
    {HandItem, "icon_ZhuangBan_ShouNa_MUVGAME", "l_3huanzhuang/ui/l_sph_", SelectionMark::Tag,
     &DataManager::setShouNaMUVGAME, &SaveFaceView::addShouNaMUVGAME, "shouna"},
};

/// A blank, which only gives the gown its size; the gown replaces it, so its plate is a picture of its own.
constexpr std::string_view kGownIcon = "l_3huanzhuang/ui/l_yf_0.png";
constexpr std::string_view kGownPlate = "dress_up/gown_plate.png";

// On the gown's canvas.
constexpr Vec2 kDefaultSkirtAt{347.5f, 230.5f};
constexpr Vec2 kDefaultBodiceAt{354, 509.49f};

// The parts are placed in the canvas's own coordinates and the whole is scaled afterwards, so the
// offsets hold whatever the icon's size. An icon 150 high and a canvas 600 high, for example,
// would give a scale of 0.25.
void showDefaultGown(Sprite& icon) {
  Sprite* gown = icon.addChild(make<Sprite>(kBlankGownPicture));
  gown->addChild(make<Sprite>("l_2nv/ren/l_chushi_2.png"))->setPosition(kDefaultSkirtAt);
  gown->addChild(make<Sprite>("l_2nv/ren/l_chushi_1.png"))->setPosition(kDefaultBodiceAt);
  gown->setPosition(icon.getContentSize().center());
  gown->setScale(icon.getContentSize().height / gown->getContentSize().height);
}

}  // namespace

void MUVGAMEZhuangBanListView::addList(MUVGAMEZhuangBan_LIST kind) {
  if (const Offer* offer = findRow(kOffers, &Offer::kind, kind)) {
    toggleKind({.id = static_cast<int>(kind), .key = offer->key, .prefix = offer->iconPrefix, .mark = offer->mark});
  }
}

Ref<ListIconView> MUVGAMEZhuangBanListView::createIcon() {
  return create<MUVGAMEZhuangBanListIconView>();
}

// The gown's item comes out as picture 0. Its path has to equal kGownIcon exactly, because addFile
// recognises the gown by that string.
std::string MUVGAMEZhuangBanListView::getItemPicture(const ListKind& kind, int number) const {
  // The pictures of the dresses count from 0, which is the gown.
  return numberedPicture(kind.prefix, kind.id == static_cast<int>(Dress) ? number - kGownDress : number);
}

void MUVGAMEZhuangBanListIconView::addFile(const std::string& picture, float scale) {
  if (picture != kGownIcon) return ListIconView::addFile(picture, scale);
  // The plate goes in before the picture so that it lies beneath it, but it is centred only after
  // the base class has set up the icon.
  Sprite* plate = addChild(make<Sprite>(kGownPlate));
  ListIconView::addFile(picture, scale);
  plate->setPosition(getContentSize().center());
  if (Sprite* blank = find<Sprite>(this, "icon"); !addSaveFaceMUVGAME(blank)) showDefaultGown(*blank);
}

// kGownPicture must stay an index that KeptPicture knows, since the result of numbered is
// dereferenced directly.
bool MUVGAMEZhuangBanListIconView::addSaveFaceMUVGAME(Sprite* sprite) {
  return KeptPicture::numbered(DataManager::kGownPicture)->restoreOnto(sprite);
}

// The choice is stored first because the painter is given no number and reads it back from
// playThrough(). The category is marked before onDecodeEnd, which would otherwise miss the last
// one.
void MUVGAMEZhuangBanListIconView::onClick() {
  auto* level = getLevel<MUVGAMEZhuangBanView>();
  const Offer* offer = findRow(kOffers, &Offer::kind, static_cast<MUVGAMEZhuangBan_LIST>(getIconStyle()));
  if (!level || !offer) return;
  (playThrough().*offer->store)(getIconNum());
  (level->*offer->putOn)(true);
  if (!offer->setting.empty()) Settings::getInstance().setInt(offer->setting, getIconNum());
  level->toolView().markUsed(offer->kind);
  level->toolView().onDecodeEnd();
}

}  // namespace sb
