/*
 * Ties each part of the makeup to its icons, its setter in the play-through and, for accessories,
 * the painter that shows it. The panel asks addList for a part's list, and a click on an icon
 * comes back through onClick, which stores the choice. From there an accessory is put on and
 * counted at once, while a colour only makes its brush hop and is counted when the panel paints
 * with it.
 */
#include "look/makeup/makeup_list.h"

#include <array>

#include "look/makeup/makeup_level.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

using enum MUVGAMEHuaZhuang_LIST;

struct Offer {
  MUVGAMEHuaZhuang_LIST kind;
  std::string_view key;
  std::string_view iconPrefix;
  SelectionMark mark;
  void (DataManager::*store)(int);
  /// Null for what is painted by hand.
  void (SaveFaceView::*putOn)(bool) = nullptr;
};

// Rows are found by kind, so their order is free. Those without a painter are the parts that have
// a brush in the panel's own table; giving one a painter would make onClick put it on without any
// brushwork.
constexpr Offer kOffers[] = {
    {Hair, "icon_MUVGAMEHuaZhuang_toufa", "l_3huazhuang/ui/l_tf_", SelectionMark::Ring, &DataManager::setTouFaMUVGAME,
     &SaveFaceView::addTouFaMUVGAME},
    {Pupils, "icon_MUVGAMEHuaZhuang_tongkong", "l_3huazhuang/ui/l_mt_", SelectionMark::Ring,
     &DataManager::setTongKongMUVGAME, &SaveFaceView::addTongKongMUVGAME},
    {Lashes, "icon_MUVGAMEHuaZhuang_jiemao", "l_3huazhuang/ui/l_jm_", SelectionMark::Ring,
     &DataManager::setJieMaoMUVGAME},
    {Lipstick, "icon_MUVGAMEHuaZhuang_kouhong", "l_3huazhuang/ui/l_kh_", SelectionMark::Tag,
     &DataManager::setKouHongMUVGAME},
    {EyeShadow, "icon_MUVGAMEHuaZhuang_yanying", "l_3huazhuang/ui/l_yy_", SelectionMark::Tag,
     &DataManager::setYanYingMUVGAME},
    {Blush, "icon_MUVGAMEHuaZhuang_saihong", "l_3huazhuang/ui/l_sh_", SelectionMark::Tag,
     &DataManager::setSaiHongMUVGAME},
    {Brows, "icon_MUVGAMEHuaZhuang_meimao", "l_3huazhuang/ui/l_mm_", SelectionMark::Ring,
     &DataManager::setMeiBiMUVGAME},
    {HeadOrnament, "icon_MUVGAMEHuaZhuang_toushi", "l_3huazhuang/ui/l_ts_", SelectionMark::Ring,
     &DataManager::setTouShiMUVGAME, &SaveFaceView::addTouShiMUVGAME},
    {Earrings, "icon_MUVGAMEHuaZhuang_erhuan", "l_3huazhuang/ui/l_eh_", SelectionMark::Ring,
     &DataManager::setErHuanMUVGAME, &SaveFaceView::addErHuanMUVGAME},
    {Necklace, "icon_MUVGAMEHuaZhuang_xianglian", "l_3huazhuang/ui/l_xl_", SelectionMark::Ring,
     &DataManager::setXiangLianMUVGAME, &SaveFaceView::addXiangLianMUVGAME},
};

/// The voices take turns, on every second choice of the run.
void cheer() {
  constexpr std::array kVoices{"Velmora/kaixin_nv1.mp3", "Velmora/kaixin_nv2.mp3", "Velmora/good.mp3"};
  static std::size_t step = 0;
  // The step runs from 0 to 5: steps 1, 3 and 5 play voices 0, 1 and 2, and even steps are silent,
  // the very first choice among them.
  if (step % 2 == 1) sounds().playEffect(kVoices[step / 2]);
  step = (step + 1) % (2 * kVoices.size());
}

}  // namespace

void MUVGAMEHuaZhuangListView::addList(MUVGAMEHuaZhuang_LIST kind) {
  if (const Offer* offer = findRow(kOffers, &Offer::kind, kind)) {
    // The kind travels as a plain number, which onClick casts back to look up the same row.
    toggleKind({.id = static_cast<int>(kind), .key = offer->key, .prefix = offer->iconPrefix, .mark = offer->mark});
  }
}

Ref<ListIconView> MUVGAMEHuaZhuangListView::createIcon() {
  return create<MUVGAMEHuaZhuangListIconView>();
}

void MUVGAMEHuaZhuangListIconView::onClick() {
  auto* level = getLevel<MUVGAMEHuaZhuangView>();
  const Offer* offer = findRow(kOffers, &Offer::kind, static_cast<MUVGAMEHuaZhuang_LIST>(getIconStyle()));
  // Nothing is stored or played unless both the level and the row are found.
  if (!level || !offer) return;
  MUVGAMEHuaZhuangToolView& panel = level->toolView();
  panel.initTool();
  cheer();
  (playThrough().*offer->store)(getIconNum());
  // The choice is already stored, since both the brush and the painters read it from the
  // play-through. A colour stops here unmarked: its part counts only once a stroke lands.
  if (!offer->putOn) return panel.inviteToPaint(offer->kind);
  (level->*offer->putOn)(true);
  // Marking comes before the completion check, or the last accessory would not bring up the OK
  // button.
  panel.markUsed(offer->kind);
  panel.onDecodeEnd();
}

}  // namespace sb
