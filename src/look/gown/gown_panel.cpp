/*
 * Handles the tools that finish the gown. Dragging the spray or the pattern brush lowers the
 * panel, opens the tool's list and lifts the brush; the moves paint at the brush's tip, and the
 * end raises the panel and checks the steps. The spray goes from the base pictures that takeBodice
 * and takeSkirt remember to the pictures in the stored colour. onExit uses the same bases to clear
 * the paint.
 */
#include "look/gown/gown_panel.h"

#include <fmt/core.h>

#include "look/gown/gown_level.h"
#include "shell/state/data_manager.h"
#include "toolkit/brush/draw_manager.h"
#include "toolkit/level/ok_button.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

constexpr int kPages = 2;
constexpr int kSprayRadius = 50;
constexpr int kPatternRadius = 20;
constexpr Color kThreadBlue{54, 0, 255};
/// The panel ducks while the gown is painted, so that the hem can be reached.
constexpr float kDuckDepth = 400;
constexpr float kDuckSeconds = 0.5f;

constexpr BrushLook kSpray{.picture = "l_2nv/sy/l_penqi.png",
                           .particles = "Velmora/penshui.plist",
                           .particlesAt = {0.18f, 0.93f},
                           .tip = {-0.5f, 0.5f}};
constexpr BrushLook kPatternBrush{.picture = "l_2nv/sy/l_bi.png",
                                  .particles = "huazhuang/particle_fenpu.plist",
                                  .particlesAt = {0.5f, 0.9f},
                                  .tip = {-0.62f, 0.73f}};

// A tool without a brush just opens its list. brushOf gives null for it, as it does for an unknown
// node, so null means that nothing is to be painted.
struct Tool {
  std::string_view name;
  MUVGAMEHunSha_LIST list;
  const BrushLook* brush = nullptr;
};

constexpr Tool kTools[] = {
    {"penqi_ui", MUVGAMEHunSha_LIST::Colour, &kSpray},
    {"huabi_ui", MUVGAMEHunSha_LIST::Pattern, &kPatternBrush},
    {"qunsha_ui", MUVGAMEHunSha_LIST::Veil},
    {"zhuangshi_ui", MUVGAMEHunSha_LIST::Decoration},
};

const Tool* toolOf(const Node* node) {
  return node ? findRow(kTools, &Tool::name, node->getName()) : nullptr;
}

const BrushLook* brushOf(const Node* node) {
  const Tool* tool = toolOf(node);
  return tool ? tool->brush : nullptr;
}

/// Every pattern is drawn once for each skirt.
std::string patternPicture(int skirt, int pattern) {
  // Skirt 2 with pattern 5 gives "l_2nv/ren/huawen/l_hw_2_5.png"; pattern 0 gives the blank
  // picture for any skirt.
  return pattern == 0 ? std::string(kBlankGownPicture) : fmt::format("l_2nv/ren/huawen/l_hw_{}_{}.png", skirt, pattern);
}

}  // namespace

void MUVGAMEHunShaToolView::onRun() {
  loadPanel("l_csb/2_nv_ui.csb", kPages);
}

void MUVGAMEHunShaToolView::onExit() {
  DrawManager* painter = DrawManager::getInstance();
  // These are the pictures that spray and embroider hand to drawImage as the base. Just the two
  // current bases are cleared, so a bodice or skirt must not change once spraying has begun; a
  // drag keeps to this by opening the tool's own list before it paints.
  painter->clearDrawImage(shangYiBase_);
  painter->clearDrawImage(xiaYiBase_);
  painter->clearDrawImage(kBlankGownPicture);
  BrushPanel::onExit();
}

MUVGAMEHunShaListView& MUVGAMEHunShaToolView::list() const {
  return parentView<MUVGAMEHunShaView>()->listView();
}

// Steps

void MUVGAMEHunShaToolView::takeBodice(int style) {
  // Without a colour this is the picture before spraying; spray asks for the same style with a
  // colour to get the picture to paint.
  shangYiBase_ = bodicePicture(style);
  finishStep(GownStep::Bodice);
}

void MUVGAMEHunShaToolView::takeSkirt(int style) {
  xiaYiBase_ = skirtPicture(style);
  finishStep(GownStep::Skirt);
}

void MUVGAMEHunShaToolView::finishStep(GownStep step) {
  // The check follows at once here. Colour and pattern are marked in mid-drag instead and checked
  // when the drag ends, so the OK button does not appear during a stroke.
  usedParts_.markDone(step);
  onDecodeEnd();
}

void MUVGAMEHunShaToolView::onDecodeEnd() {
  if (usedParts_.takeCompletion()) revealOkButton(list().getOkButton());
}

// Tools

void MUVGAMEHunShaToolView::onToolClick(const Touch& /*touch*/) {
  initTool();
  onToolClickJump();
  if (const Tool* tool = toolOf(getClickNode())) list().addList(tool->list);
}

bool MUVGAMEHunShaToolView::onToolDropBegan(const Touch& touch) {
  const Tool* tool = toolOf(getClickNode());
  if (!tool) return false;
  if (tool->brush) {
    // A relative move, which onToolDropEnded has to undo by the same distance and for the same
    // tools. Even if a short drag makes the two overlap, they add up to 0.
    getUINode()->run(moveBy(kDuckSeconds, {0, -kDuckDepth}));
    list().addList(tool->list);
    liftBrush(touch, *tool->brush);
  } else {
    liftAccessory(touch);
    list().addList(tool->list);
  }
  return true;
}

void MUVGAMEHunShaToolView::onToolDropMoved(const Touch& touch) {
  const BrushLook* brush = brushOf(getDropNode());
  // Brushes are told apart by address, so the rows of kTools must point at these very constants
  // and not at copies.
  if (brush == &kSpray) spray(getDropPoint(touch, brush->tip));
  if (brush == &kPatternBrush) embroider(getDropPoint(touch, brush->tip));
}

void MUVGAMEHunShaToolView::onToolDropEnded(const Touch& /*touch*/) {
  if (brushOf(getDropNode())) getUINode()->run(moveBy(kDuckSeconds, {0, kDuckDepth}));
  onDecodeEnd();
}

void MUVGAMEHunShaToolView::spray(Vec2 tip) {
  const DataManager& choices = playThrough();
  const int colour = choices.get_gk2_nv_penqi();
  Sprite* skirt = findCanvas("xiayi");
  Sprite* bodice = findCanvas("shangyi");
  DrawManager* painter = DrawManager::getInstance();
  // Skirt and bodice are both painted at each point, since one puff can reach across the waist.
  painter->drawImage(skirt, tip, xiaYiBase_, skirtPicture(choices.get_gk2_nv_xiayi_yangshi(), colour), DRAWTYPE::Cover,
                     kSprayRadius);
  painter->drawImage(bodice, tip, shangYiBase_, bodicePicture(choices.get_gk2_nv_shangyi_yangshi(), colour),
                     DRAWTYPE::Cover, kSprayRadius);
  // Paint may be drawn near the gown's edge, but the step counts only when the tip itself is on
  // the skirt or the bodice. One such point is enough.
  if (!getIsClickNode(skirt, tip) && !getIsClickNode(bodice, tip)) return;
  usedParts_.markDone(GownStep::Colour);
  playStrokeSound("Velmora/penqi.mp3");
}

void MUVGAMEHunShaToolView::embroider(Vec2 tip) {
  Sprite* embroidery = findCanvas("huawen");
  if (!embroidery) return;
  const DataManager& choices = playThrough();
  // The pattern is looked up for the chosen skirt, because its pictures are drawn to fit one skirt
  // style.
  const std::string pattern = patternPicture(choices.get_gk2_nv_xiayi_yangshi(), choices.get_gk2_nv_huawen());
  DrawManager::getInstance()->drawImage(embroidery, tip, kBlankGownPicture, pattern, DRAWTYPE::Copy, kPatternRadius);
  embroidery->setColor(kThreadBlue);
  if (!getIsClickNode(embroidery, tip)) return;
  usedParts_.markDone(GownStep::Pattern);
  playStrokeSound();
}

}  // namespace sb
