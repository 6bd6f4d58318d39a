/*
 * Runs the vanity table: a touched tool opens its list, and a dragged brush or eraser changes the
 * sprites of the face. Two tables drive it, one from tool name to part and one with what each
 * brush needs to paint. A stroke reads the colour that the list stored in the play-through, so a
 * new choice takes effect with the next dab. Strokes and the list's accessories mark their parts
 * in the same checklist, and onDecodeEnd offers the OK button when it is full.
 */
#include "look/makeup/makeup_panel.h"

#include "look/makeup/makeup_level.h"
#include "shell/state/data_manager.h"
#include "toolkit/brush/draw_manager.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

using enum MUVGAMEHuaZhuang_LIST;

constexpr int kPages = 9;

// The name is that of the tool's node in the panel, and the lookup runs both ways: from a touched
// node to its part, and from a part to the tool that should hop.
struct Tool {
  std::string_view name;
  MUVGAMEHuaZhuang_LIST part;
};

constexpr Tool kTools[] = {
    {"yanying", EyeShadow}, {"jiemao", Lashes}, {"meibi", Brows},         {"saihong", Blush},   {"kouhong", Lipstick},
    {"tongkong", Pupils},   {"toufa", Hair},    {"toushi", HeadOrnament}, {"erhuan", Earrings}, {"xianglian", Necklace},
};

struct Brush {
  std::string_view tool;
  BrushLook look;
  /// The sprite that it paints, and that sprite's picture before any painting.
  std::string_view canvas;
  // Also the name under which the drawing is kept: dab passes it with each stroke, and onExit
  // clears by it.
  std::string_view untouched;
  std::string_view paintPrefix;
  int (DataManager::*choice)() const;
  int radius;
};

// In the order in which the eraser takes their paint off.
constexpr Brush kBrushes[] = {
    {.tool = "kouhong",
     .look = {"l_3huazhuang/sy/1.png", "particle/huazhuang/particle_kouhong.plist", {0.08f, 0.92f}, {-0.72f, 0.72f}},
     .canvas = "kouhong",
     .untouched = "l_3huazhuang/ren/l_kh_cs.png",
     .paintPrefix = "l_3huazhuang/ren/l_kh_",
     .choice = &DataManager::getKouHongMUVGAME,
     .radius = 20},
    {.tool = "yanying",
     .look =
         {"l_3huazhuang/sy/5.png", "particle/huazhuang/particle_yanying.plist", {0.11f, 0.86f}, {-0.69f, 0.66f}, true},
     .canvas = "yanying",
     .untouched = "l_3huazhuang/ren/l_yy_0.png",
     .paintPrefix = "l_3huazhuang/ren/l_yy_",
     .choice = &DataManager::getYanYingMUVGAME,
     .radius = 15},
    {.tool = "jiemao",
     .look = {"l_3huazhuang/sy/2.png", "particle/huazhuang/particle_kouhong.plist", {0.13f, 0.87f}, {-0.67f, 0.67f}},
     .canvas = "jiemao",
     .untouched = "l_3huazhuang/ren/l_jm_0.png",
     .paintPrefix = "l_3huazhuang/ren/l_jm_",
     .choice = &DataManager::getJieMaoMUVGAME,
     .radius = 15},
    {.tool = "meibi",
     .look = {"l_3huazhuang/sy/4.png", "particle/huazhuang/particle_bi.plist", {0.05f, 0.95f}, {-0.75f, 0.75f}},
     .canvas = "meimao",
     .untouched = "l_3huazhuang/ren/l_mm_1.png",
     .paintPrefix = "l_3huazhuang/ren/l_mm_",
     .choice = &DataManager::getMeiBiMUVGAME,
     .radius = 15},
    {.tool = "saihong",
     .look = {"l_3huazhuang/sy/3.png", "particle/huazhuang/particle_saihong.plist", {0.3f, 0.7f}, {-0.5f, 0.5f}, true},
     .canvas = "saihong",
     .untouched = "l_3huazhuang/ren/l_sh_0.png",
     .paintPrefix = "l_3huazhuang/ren/l_sh_",
     .choice = &DataManager::getSaiHongMUVGAME,
     .radius = 30},
};

// It has no row in either table, so it opens no list and marks no part.
constexpr std::string_view kEraserName = "qingchu";
constexpr BrushLook kEraser{.picture = "l_3huazhuang/ui/l_fp.png", .tip = {-0.5f, 0.5f}};

/// Until a colour has been chosen, a brush paints the bare face.
std::string paintOn(const Brush& brush) {
  // Lipstick 3 gives "l_kh_3.png", and 0 the untouched lips. Brows need no case of their own: they
  // start at 1, and "l_mm_1.png" is their untouched picture.
  const int item = (playThrough().*brush.choice)();
  return item == 0 ? std::string(brush.untouched) : numberedPicture(brush.paintPrefix, item);
}

void dab(const Brush& brush, Sprite* canvas, Vec2 tip, std::string_view picture) {
  DrawManager::getInstance()->drawImage(canvas, tip, brush.untouched, picture, DRAWTYPE::Copy, brush.radius);
}

}  // namespace

void MUVGAMEHuaZhuangToolView::onRun() {
  loadPanel("l_csb/3_huazhuang_ui.csb", kPages);
}

void MUVGAMEHuaZhuangToolView::onExit() {
  // The drawings belong to the shared DrawManager, not to this view, so they are cleared by hand
  // on the way out.
  for (const Brush& brush : kBrushes) DrawManager::getInstance()->clearDrawImage(brush.untouched);
  BrushPanel::onExit();
}

void MUVGAMEHuaZhuangToolView::toggleListOf(std::string_view tool) {
  if (const Tool* row = findRow(kTools, &Tool::name, tool)) {
    parentView<MUVGAMEHuaZhuangView>()->listView().addList(row->part);
  }
}

void MUVGAMEHuaZhuangToolView::onToolClick(const Touch& /*touch*/) {
  initTool();
  onToolClickJump();
  toggleListOf(getClickNode()->getName());
}

// Brushes are tested first because their names stand in kTools too, and the last branch would lift
// them as accessories. The answer is whether something was really lifted.
bool MUVGAMEHuaZhuangToolView::onToolDropBegan(const Touch& touch) {
  const std::string_view tool = getClickNode()->getName();
  if (const Brush* brush = findRow(kBrushes, &Brush::tool, tool)) {
    toggleListOf(tool);
    liftBrush(touch, brush->look);
  } else if (tool == kEraserName) {
    liftBrush(touch, kEraser);
  } else if (findRow(kTools, &Tool::name, tool)) {
    liftAccessory(touch);
    toggleListOf(tool);
  }
  return isDragging();
}

void MUVGAMEHuaZhuangToolView::onToolDropMoved(const Touch& touch) {
  const std::string_view tool = getDropNode()->getName();
  if (tool == kEraserName) return erase(touch);
  paint(tool, touch);
}

void MUVGAMEHuaZhuangToolView::paint(std::string_view tool, const Touch& touch) {
  const Brush* brush = findRow(kBrushes, &Brush::tool, tool);
  // An accessory can be dragged as well, but it has no brush row and so leaves no paint.
  if (!brush) return;
  const Vec2 tip = getDropPoint(touch, brush->look.tip);
  Sprite* canvas = findCanvas(brush->canvas);
  dab(*brush, canvas, tip, paintOn(*brush));
  // The dab is made wherever the tip is, but only a tip on the canvas counts as use and makes a
  // sound.
  if (!getIsClickNode(canvas, tip)) return;
  // Each brush's name has a row in kTools, so the result is used without a null check. A new brush
  // needs a row there as well.
  markUsed(findRow(kTools, &Tool::name, tool)->part);
  playStrokeSound();
}

void MUVGAMEHuaZhuangToolView::erase(const Touch& touch) {
  const Vec2 tip = getDropPoint(touch, kEraser.tip);
  // Rubbing out is painting with the untouched picture, on all five canvases at once. Parts
  // already marked as used stay marked.
  for (const Brush& brush : kBrushes) dab(brush, findCanvas(brush.canvas), tip, brush.untouched);
  if (getIsClickNode(findCanvas("face"), tip)) playStrokeSound();
}

// Completion is checked when the tool is let go, so the OK button does not appear in the middle of
// a stroke.
void MUVGAMEHuaZhuangToolView::onToolDropEnded(const Touch& /*touch*/) {
  onDecodeEnd();
}

void MUVGAMEHuaZhuangToolView::inviteToPaint(MUVGAMEHuaZhuang_LIST part) {
  onForeverJumpTool(findRow(kTools, &Tool::part, part)->name);
}

void MUVGAMEHuaZhuangToolView::markUsed(MUVGAMEHuaZhuang_LIST part) {
  // The parts are numbered from Hair, 2, to Necklace, 11, which gives slots 0 to 9. The numbers
  // must stay without gaps and match kPartCount.
  usedParts_.markDone(static_cast<int>(part) - static_cast<int>(Hair));
}

void MUVGAMEHuaZhuangToolView::onDecodeEnd() {
  if (usedParts_.takeCompletion()) parentView<StylingView>()->offerOkButton();
}

}  // namespace sb
