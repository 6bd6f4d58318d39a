#include "player/moves.h"
#include "toolkit/level/table.h"
#include "toolkit/panel/move_tool_view.h"

// The makeup and dress-up levels. Neither shows which of its tools have been used, so a move uses those of the page in
// view and turns to the next one, round and round until the OK button comes.

namespace sb {
namespace {

constexpr double kSlideSeconds = 0.6;

struct Brush {
  std::string_view tool;
  std::string_view canvas;
  Vec2 tip;
};

constexpr Brush kBrushes[] = {
    {"yanying", "yanying", {-0.69f, 0.66f}}, {"jiemao", "jiemao", {-0.67f, 0.67f}},
    {"meibi", "meimao", {-0.75f, 0.75f}},    {"saihong", "saihong", {-0.5f, 0.5f}},
    {"kouhong", "kouhong", {-0.72f, 0.72f}},
};

std::vector<std::string> toolsOnPage(const MoveToolView& panel, int page) {
  std::vector<std::string> names;
  for (const Ref<Node>& node : find(&panel, "tool" + std::to_string(page))->getChildren()) {
    if (node->getName() != "noclick" && node->getName() != "yingzi") names.push_back(node->getName());
  }
  return names;
}

void useTool(Player& player, std::string_view tool) {
  // The first tap closes the list if it was this tool's already.
  for (int tap = 0; tap < 2; ++tap) {
    tapTool(player, tool);
    player.wait(kSlideSeconds);
    if (openListKind() != 0) break;
  }
  pickAnyIcon(player);
  if (const Brush* brush = findRow(kBrushes, &Brush::tool, tool)) {
    constexpr float kRows = 20;
    liftTool(player, tool);
    rub(player, sight::find(sight::find("face"), brush->canvas), brush->tip, kRows);
    player.mark(tool);
    player.release();
    player.wait(kSlideSeconds);
  } else {
    player.wait(kSlideSeconds);
    player.mark(tool);
  }
}

void styleBride(Player& player) {
  if (Node* ok = sight::find(sight::screen(), "btn_ok")) {
    if (!sight::isReady(ok)) return;
    player.mark("ok");
    player.tap(ok);
  } else if (isPanelReady()) {
    const MoveToolView& panel = *sight::findOf<MoveToolView>();
    const int page = panel.getCurrentPage();
    for (const std::string& tool : toolsOnPage(panel, page)) useTool(player, tool);
    if (sight::find(sight::screen(), "btn_ok")) return;
    turnToTool(player, toolsOnPage(panel, page % panel.getMaxPage() + 1).front());
  }
}

const Script kMakeup({.scene = 9, .move = styleBride});
const Script kDressUp({.scene = 10, .move = styleBride});

}  // namespace
}  // namespace sb
