/*
 * Turns a tap on a wardrobe tool into an open list and a fitting zoom, and counts the categories
 * that have been used. Tools are recognised by node name through kTools. The list's icons report
 * back through markUsed and then onDecodeEnd, which offers the OK button on completion.
 */
#include "look/dress_up/dress_up_panel.h"

#include "look/dress_up/dress_up_level.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

using enum MUVGAMEZhuangBan_LIST;

constexpr int kPages = 2;

struct Tool {
  std::string_view name;
  MUVGAMEZhuangBan_LIST category;
  bool closeUp;
};

constexpr Tool kTools[] = {
    {"toufa", Hair, true},    {"toushi", HeadOrnament, true}, {"xianglian", Necklace, true}, {"erhuan", Earrings, true},
    {"lianyi", Dress, false}, {"xiezi", Shoes, false},        {"shouna", HandItem, false},
};

}  // namespace

void MUVGAMEZhuangBanToolView::onRun() {
  loadPanel("l_csb/3_huanzhuang_ui.csb", kPages);
}

void MUVGAMEZhuangBanToolView::onToolClick(const Touch& /*touch*/) {
  sounds().playClickTool();
  initTool();
  onToolClickShake();
  const Tool* tool = findRow(kTools, &Tool::name, getClickNode()->getName());
  if (!tool) return;
  auto* level = parentView<MUVGAMEZhuangBanView>();
  level->listView().addList(tool->category);
  level->scaleBig(tool->closeUp);
}

void MUVGAMEZhuangBanToolView::markUsed(MUVGAMEZhuangBan_LIST category) {
  // Shifts the categories to start at 0: Hair, 2, becomes 0 and HandItem, 8, becomes 6, which
  // fills the checklist's seven places. The enum's values must stay consecutive for this.
  usedParts_.markDone(static_cast<int>(category) - static_cast<int>(Hair));
}

void MUVGAMEZhuangBanToolView::onDecodeEnd() {
  if (usedParts_.takeCompletion()) parentView<StylingView>()->offerOkButton();
}

}  // namespace sb
