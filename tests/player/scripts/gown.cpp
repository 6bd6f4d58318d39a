#include "player/moves.h"

namespace sb {
namespace {

constexpr Vec2 kSprayTip{-0.5f, 0.5f};
constexpr Vec2 kBrushTip{-0.62f, 0.73f};
/// Between the rows of a stroke: close enough for the paint to run together.
constexpr float kSprayRows = 36;
constexpr float kBrushRows = 28;

void chooseWith(Player& player, std::string_view tool) {
  tapTool(player, tool);
  pickAnyIcon(player);
}

void paintGown(Player& player) {
  player.mark("colour");
  chooseWith(player, "penqi_ui");
  liftTool(player, "penqi_ui");
  rub(player, sight::find("shangyi"), kSprayTip, kSprayRows / 2);
  player.mark("spraying");
  rub(player, sight::find("xiayi"), kSprayTip, kSprayRows);
  player.release();
  player.wait(1);

  chooseWith(player, "huabi_ui");
  liftTool(player, "huabi_ui");
  rub(player, sight::find("xiayi"), kBrushTip, kBrushRows);
  player.mark("embroidering");
  player.release();
  player.wait(1);
}

void useTools(Player& player) {
  // The embroidery is tinted as soon as the brush has moved. Whether paint has counted does not show, so with all
  // else done the gown is painted again.
  const bool painted = sight::find("huawen")->getColor() != kWhite;
  if (painted && !sight::find("qunsha")) {
    player.mark("veil");
    chooseWith(player, "qunsha_ui");
  } else if (painted && !sight::find("zhuangshi")) {
    player.mark("decoration");
    chooseWith(player, "zhuangshi_ui");
  } else {
    paintGown(player);
  }
}

void playGown(Player& player) {
  const bool listIsOpen = openListKind() != 0;
  if (const Weak<Node> ok = sight::find(sight::screen(), "btn_ok")) {
    if (!listIsOpen || !sight::isReady(ok)) return;
    player.wait(1);
    player.mark(isPanelReady() ? "gown made" : sight::find("xiayi") ? "skirt chosen" : "bodice chosen");
    player.tap(ok.get());
  } else if (isPanelReady()) {
    useTools(player);
  } else if (listIsOpen) {
    player.mark(sight::find("shangyi") ? "skirt" : "bodice");
    pickAnyIcon(player);
  }
}

const Script kGown({.scene = 8, .move = playGown});

}  // namespace
}  // namespace sb
