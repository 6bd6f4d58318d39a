/*
 * Runs the cutting on the work table. onRun only loads the scenes; init_view does the rest, since
 * it needs the parent for the line views and the tool bar. caijian_anim plays an animation at the
 * place of a hidden piece, and finishCut then shows the piece and tells the level to go on. What
 * has been cut is kept in the pieces' visibility.
 */
#include "levels/courtship/suit/making_view.h"

#include <array>

#include "engine/loader/scene_file.h"
#include "levels/courtship/suit/suit_view.h"
#include "levels/courtship/suit/workshop.h"
#include "shell/effects/particle_manager.h"
#include "toolkit/level/staging.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

struct Cut {
  /// The tag of the piece that comes loose.
  int piece;
  float seconds;
};

/// Back, front, trousers, sleeve, collar and pocket.
constexpr std::array<Cut, workshop::kLines> kCuts{{{3, 4.5f}, {5, 4.5f}, {6, 4.5f}, {4, 4.5f}, {2, 2.5f}, {1, 2.5f}}};

// Two more tags among the pieces.
constexpr int kOffcuts = 7;
constexpr int kWholeCloth = 8;

const Cut& cutOf(int line) {
  return kCuts.at(static_cast<std::size_t>(line - 1));
}

void dye(Sprite& piece) {
  piece.setPicture(workshop::clothPicture("l_2nan/caijianbuliao/buliao/buliao/l_", piece.getTag()));
}

}  // namespace

void MUVGAMEXiFuZhiZuoView::onRun() {
  loadBackground("l_csb/2_nan_zhizuo_bj.csb");
  loadUI("l_csb/2_nan_zhizuo.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
}

void MUVGAMEXiFuZhiZuoView::init_view() {
  constexpr float kUntilSweepHasPassed = 1.5f;
  addLineViews();
  for (int tag = 1; tag <= kWholeCloth; ++tag) {
    auto* piece = find<Sprite>(getPieces(), "buliao", tag);
    dye(*piece);
    // At first the uncut cloth is shown, and the seven others wait, hidden but already dyed.
    piece->setVisible(tag == kWholeCloth);
  }

  const int cloth = workshop::chosenCloth();
  auto* suit = find<Sprite>(this, "yifu_fengren");
  suitHomePosition_ = suit->getPosition();
  suit->setPicture(numberedPicture("l_2nan/fengyifu/xuxian/l_yf_", cloth));
  find<Sprite>(this, "yunyifu_wancheng")->setPicture(numberedPicture("l_2nan/yunyifu/tanghao/l_yf_", cloth));
  hideNamed(this, {"yifu_fengren", "yunyifu_wancheng", "fengrenji_anim_node", "machine_bed"});
  hideChildren(find(this, "fengren_xuxian_root"));
  hideChildren(find(this, "fengyifu_node_root"));

  run(after(kUntilSweepHasPassed, [this] { parentView<MUVGAMEXiFuView>()->getToolBar().ShowUIEnd(); }));
}

void MUVGAMEXiFuZhiZuoView::addLineViews() {
  for (const Ref<Node>& figure : find(this, "xuxian_caijian_root")->getChildren()) {
    // The view is hung on the level, which can find it there by the name made from the figure's
    // tag.
    DrawPointToPointWithThing* view = getParent()->addChild(create<DrawPointToPointWithThing>());
    view->setName(workshop::lineViewName(figure->getTag()));
    view->set_init_params(figure->getChildByName("dian_root"), figure->getChildByName("dian_over_root"),
                          figure->getChildByName("xian_root"), workshop::closedLineWord(figure->getTag()),
                          figure->getChildByName("shuzi_root"));
  }
}

void MUVGAMEXiFuZhiZuoView::caijian_anim(int line) {
  // The shears are quiet for this long at either end of the cut.
  constexpr float kQuietSeconds = 0.5f;
  const Cut& cut = cutOf(line);
  // A cut of 4.5 seconds leaves 4.5 - 2 * 0.5 = 3.5 for sound and snippets, one of 2.5 leaves 1.5.
  const float snipSeconds = cut.seconds - 2 * kQuietSeconds;

  Node* animation = addAnimation(*getPieces()->getParent(), "l_csb/caijian_anim_" + std::to_string(line) + ".csb");
  moveOnto(animation, getPieces()->getChildByTag(cut.piece));
  for (const std::string blade : {"xia", "shang"}) {
    find(animation, blade)
        ->run(timeline("l_csb/jiandao_anim_" + blade + ".csb", {.range = "jiandao_anim", .loop = true}));
  }
  workshop::dropSnippets(find(animation, "shang"), snipSeconds);
  dye(*find<Sprite>(animation, "buliao"));

  run(sequence(delay(kQuietSeconds), loopSound(snipSeconds, workshop::kSnipSound)));
  // finishCut shows the real piece before the animation removes itself, so the piece does not
  // vanish in between.
  animation->run(sequence(after(cut.seconds, [this, line] { finishCut(line); }), removeSelf()));
}

void MUVGAMEXiFuZhiZuoView::prepareIroning() {
  auto* ironed = find<Sprite>(this, "yunyifu_wancheng");
  showTransparent(ironed);
  auto* underlay = find<Sprite>(this, "suit_underlay");
  underlay->setPictureOf(*ironed);
  underlay->setVisible(true);
}

void MUVGAMEXiFuZhiZuoView::finishCut(int line) {
  constexpr float kUntilNextLine = 0.5f;
  constexpr float kUntilSewing = 1;
  Node* piece = getPieces()->getChildByTag(cutOf(line).piece);
  piece->setVisible(true);
  ParManager::addWanChengXiaoParticle(piece, true);
  if (line < workshop::kLines) {
    // The tool is resumed at once and the level gets its word half a second later; after the last
    // line neither happens, and "buliao_all_over" goes out instead.
    run(after(kUntilNextLine, [this] { tellParent("buliao_anim_over"); }));
    parentView<MUVGAMEXiFuView>()->getToolBar().resumeTool();
    return;
  }
  // The offcuts replace the whole cloth, which had stayed visible through the earlier cuts.
  getPieces()->getChildByTag(kOffcuts)->setVisible(true);
  getPieces()->getChildByTag(kWholeCloth)->setVisible(false);
  run(after(kUntilSewing, [this] { tellParent("buliao_all_over"); }));
}

}  // namespace sb
