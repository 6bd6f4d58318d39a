#include "player/player.h"
#include "shell/router/screen_manager.h"
#include "toolkit/list/list_icon_view.h"

namespace sb {
namespace {

/// The rows of a stroke, close enough for the paint to run together.
constexpr float kSprayRows = 40;
constexpr float kBrushRows = 28;
/// From the tip of either tool to the finger that holds it, roughly, in design points.
constexpr Vec2 kTipToFinger{88, -120};
constexpr double kSlideSeconds = 0.6;

std::vector<ListIconView*> icons() {
  return sight::findAllOf<ListIconView>(sight::screen());
}

/// Taps one of the icons that the belt has brought well into view.
void chooseItem(Player& player) {
  player.wait(kSlideSeconds);
  std::vector<ListIconView*> inView = icons();
  std::erase_if(inView, [](const ListIconView* icon) {
    const float height = icon->getContentSize().height;
    return icon->getY() < height / 2 || icon->getY() > icon->getParent()->getContentSize().height - 2.5f * height;
  });
  if (inView.empty()) return;
  const Weak<Node> icon = player.chooseFrom(inView);
  player.unlock(icon);
  if (icon) player.tap(icon.get());
}

/// Turns the panel to the tool's page and opens the tool's list.
Node* openTool(Player& player, std::string_view name) {
  const Weak<Node> tool = sight::find(name);
  if (!tool) return nullptr;
  if (const float x = tool->getWorldPosition().x; x < 0 || x > player.game().window().right) {
    player.tap(sight::find(sight::screen(), x < 0 ? "left" : "right"));
    player.wait(kSlideSeconds);
  }
  player.tap(tool.get());
  return tool;
}

/// Where the finger goes to take either tool's tip over the piece.
Rect fingerAreaFor(const Node& piece) {
  const Rect box = piece.getWorldBox();
  const Vec2 way = kTipToFinger * ScreenManager::getScreenSmallScale();
  return {box.left + way.x, box.bottom + way.y, box.right + way.x, box.top + way.y};
}

void paint(Player& player, std::string_view toolName, float rows, bool withBodice) {
  const Weak<Node> tool = openTool(player, toolName);
  chooseItem(player);
  if (!tool) return;
  const Rect skirt = fingerAreaFor(*sight::find("xiayi"));
  player.press(tool.get());
  player.moveTo({player.position().x, skirt.top});
  if (withBodice) player.sweep(fingerAreaFor(*sight::find("shangyi")), rows / 2);
  player.sweep(skirt, rows);
  player.release();
  player.wait(kSlideSeconds);
}

bool hasBeenPainted() {
  return sight::find("huawen")->getColor() != kWhite;
}

void playGown(Player& player) {
  const Node* panel = sight::findType("MUVGAMEHunShaToolView");
  if (Node* ok = sight::find(sight::screen(), "btn_ok")) {
    if (!sight::isReady(ok)) return;
    player.wait(kSlideSeconds);
    player.mark(panel ? "gown made" : sight::find("xiayi") ? "skirt chosen" : "bodice chosen");
    if (Node* stillThere = sight::find(sight::screen(), "btn_ok")) player.tap(stillThere);
    player.wait(kSlideSeconds);
  } else if (!panel) {
    if (icons().empty()) return;
    player.mark(sight::find("shangyi") ? "skirt" : "bodice");
    chooseItem(player);
  } else if (!panel->isTouchEnabled()) {
    return;
  } else if (hasBeenPainted() && !(sight::find("qunsha") && sight::find("zhuangshi"))) {
    const bool veil = !sight::find("qunsha");
    player.mark(veil ? "veil" : "decoration");
    openTool(player, veil ? "qunsha_ui" : "zhuangshi_ui");
    chooseItem(player);
  } else {
    // Paint leaves no sign of whether it has counted, so both tools are used again until the OK button comes.
    player.mark("colour");
    paint(player, "penqi_ui", kSprayRows, true);
    player.mark("pattern");
    paint(player, "huabi_ui", kBrushRows, false);
  }
}

const Script kGown({.scene = 8, .move = playGown});

}  // namespace
}  // namespace sb
