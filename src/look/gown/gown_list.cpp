/*
 * Offers the pieces, colours and patterns of the gown and carries out a tap on one of them. The
 * level and the panel open a list by its kind, and the kind's number comes back in onClick as the
 * icon's style. onClick stores the choice first, because the painters read it from playThrough().
 * It then either dresses the bride and reports the step to the panel, or makes the tool jump that
 * has to do the painting.
 */
#include "look/gown/gown_list.h"

#include "look/gown/gown_level.h"
#include "shell/state/data_manager.h"
#include "toolkit/level/ok_button.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

using Kind = MUVGAMEHunSha_LIST;

constexpr ListKind kindOf(Kind kind, std::string_view key, std::string_view prefix) {
  return {.id = static_cast<int>(kind), .key = key, .prefix = prefix, .mark = SelectionMark::Tag};
}

constexpr ListKind kKinds[] = {
    kindOf(Kind::Bodice, "icon_MUVGAMEHunSha_shangyi_yangshi", "l_2nv/ui/l_sy_"),
    kindOf(Kind::Skirt, "icon_MUVGAMEHunSha_xiayi_yangshi", "l_2nv/ui/l_xy_"),
    kindOf(Kind::Colour, "icon_MUVGAMEHunSha_penqi", "l_2nv/ui/l_pq_"),
    kindOf(Kind::Pattern, "icon_MUVGAMEHunSha_huawen", "l_2nv/ui/l_bi_"),
    kindOf(Kind::Veil, "icon_MUVGAMEHunSha_qunsha", "l_2nv/ui/l_sha_"),
    kindOf(Kind::Decoration, "icon_MUVGAMEHunSha_zhuangshi", "l_2nv/ui/l_zs_"),
};

}  // namespace

void MUVGAMEHunShaListView::addList(MUVGAMEHunSha_LIST kind) {
  // Every kind needs a row in kKinds, because the row that is found is dereferenced at once.
  showKind(*findRow(kKinds, &ListKind::id, static_cast<int>(kind)));
}

Ref<ListIconView> MUVGAMEHunShaListView::createIcon() {
  return create<MUVGAMEHunShaListIconView>();
}

void MUVGAMEHunShaListIconView::onClick() {
  auto* level = getLevel<MUVGAMEHunShaView>();
  if (!level) return;
  MUVGAMEHunShaToolView& panel = level->toolView();
  DataManager& choices = playThrough();
  const int item = getIconNum();

  panel.initTool();
  switch (static_cast<Kind>(getIconStyle())) {
    case Kind::Bodice:
      choices.set_gk2_nv_shangyi_yangshi(item);
      // The panel's checklist cannot be complete this early, so the button that leads on to the
      // skirt is shown directly.
      revealOkButton(level->listView().getOkButton());
      level->addGK2ShangYiYangShiMUVGAME();
      return panel.takeBodice(item);
    case Kind::Skirt:
      choices.set_gk2_nv_xiayi_yangshi(item);
      revealOkButton(level->listView().getOkButton());
      level->addGK2XiaYiYangShiMUVGAME();
      return panel.takeSkirt(item);
    case Kind::Colour:
      choices.set_gk2_nv_penqi(item);
      // Choosing a colour does not finish its step; the panel marks the step when the spray
      // touches the gown. The name is that of the tool in the panel's kTools.
      return panel.onForeverJumpTool("penqi_ui");
    case Kind::Pattern:
      choices.set_gk2_nv_huawen(item);
      return panel.onForeverJumpTool("huabi_ui");
    case Kind::Veil:
      choices.set_gk2_nv_qunsha(item);
      level->addGK2QunShaMUVGAME();
      return panel.finishStep(GownStep::Veil);
    case Kind::Decoration:
      choices.set_gk2_nv_zhuangshi(item);
      level->addGK2ZhuangShiMUVGAME();
      return panel.finishStep(GownStep::Decoration);
  }
}

}  // namespace sb
