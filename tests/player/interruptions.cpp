#include "player/interruptions.h"

#include <fmt/core.h>

#include <algorithm>

#include "player/moves.h"
#include "shell/layers/effect_layer.h"
#include "shell/layers/main_layer.h"
#include "toolkit/panel/move_tool_view.h"

namespace sb {
namespace {

// Long enough for a dialog or a speech box to come or go.
constexpr double kSettleSeconds = 0.6;
// A dialog that has been closed lingers while it slides away.
constexpr double kLeaveSeconds = 1.2;

struct Dialog {
  std::string_view type;
  std::string_view closeButton;
};

// From the front to the back.
constexpr Dialog kDialogs[] = {
    {"AppView", "close"},      {"TuiChuView", "close"},  {"KeFuView", "close"},
    {"LanguageView", "close"}, {"PingFenView", "close"}, {"CaiNiXiHuanView", "btn_close"},
};

void close(Player& player, const Weak<Node>& dialog, std::string_view buttonName) {
  player.wait(kSettleSeconds);
  // The frontmost of that name, since a promoted app may have the same.
  const std::vector<Node*> named = sight::findAll(dialog, buttonName);
  Node* button = named.empty() ? nullptr : named.back();
  if (!player.reach(button)) return;
  player.mark(sight::typeOf(*dialog));
  player.tap(button);
  player.wait(kLeaveSeconds);
}

// Folded out, the bar would swallow the next touch, and its buttons lie over the screen.
bool foldBarIn(Player& player) {
  const Node* opener = sight::findPicture("mainbtn_set_on.png");
  if (opener) return opener->isRunningActions();
  Node* closer = sight::findPicture("mainbtn_set_off.png");
  if (!closer) return false;
  if (!closer->isRunningActions() && player.reach(closer)) player.tap(closer);
  return true;
}

bool raisePanel(Player& player) {
  Node* panel = sight::findOf<MoveToolView>();
  const Node* strip = sight::find(panel, "tool");
  if (!strip || !isPanelReady() || MainLayer::getInstance()->isPaused()) return false;
  Node* button = sight::find(panel, "up");
  if (!button || (strip->getY() >= 0 && !button->isRunningActions())) return false;
  if (!strip->isRunningActions()) player.tap(button);
  return true;
}

// A tool that was dropped flies back, and until it has, nothing can be touched.
bool isToolFlyingBack(const Player& player) {
  return player.game().fingers().empty() && sight::find(EffectLayer::getInstance(), kDragCopyName);
}

// An insert holds the screen paused until its last line is closed; one of them then stays on as part of the level.
bool readDialogue(Player& player) {
  if (!MainLayer::getInstance()->isPaused()) return false;
  for (Node* line : sight::findAll(sight::find(sight::findType("ChaHuaView"), "dhk_root"), "text")) {
    if (!sight::isReady(line)) continue;
    const int number = line->getTag();
    player.wait(kSettleSeconds);
    player.mark(fmt::format("line {}", number));
    player.tap(player.game().window().center());
    break;
  }
  return true;
}

bool readComic(Player& player) {
  Node* page = sight::findType("MUVGAMEManHuaView");
  if (page && sight::find(page, "close")) close(player, page, "close");
  return page != nullptr;
}

}  // namespace

bool closeDialog(Player& player) {
  for (const auto& [type, closeButton] : kDialogs) {
    if (Node* dialog = sight::findType(type)) {
      close(player, dialog, closeButton);
      return true;
    }
  }
  return false;
}

bool dealWithInterruption(Player& player) {
  return sight::isCurtainUp() || sight::find("video_loading") || closeDialog(player) || isToolFlyingBack(player) ||
         foldBarIn(player) || readDialogue(player) || readComic(player) || raisePanel(player);
}

}  // namespace sb
