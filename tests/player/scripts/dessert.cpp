/*
 * Plays scene 12 one step at a time: an open cake view goes before everything else, then the kind
 * of the open list decides, and with neither a task is chosen from the panel. Where several places
 * are to be filled, a blinking child shows the next one, and the finger stays down from place to
 * place while the copy lasts. Steps that need confirming end with `pressOk`.
 */
#include <fmt/core.h>

#include <algorithm>

#include "levels/ceremony/dessert/dessert_list.h"
#include "player/moves.h"
#include "player/player.h"
#include "player/script.h"
#include "player/sight.h"

namespace sb {
namespace {

using enum MUVGAMEDessert_LIST;

/// The shown children that pass the test.
std::vector<Node*> childrenIf(Node* parent, const std::function<bool(Node&)>& passes) {
  // The search goes deeper than one level, so the parent is compared to keep direct children
  // alone.
  return sight::findAllIf(parent, [&](Node& node) { return node.getParent() == parent && passes(node); });
}

Node* blinkingChild(Node* parent) {
  // A shown child that is not ready counts as blinking. Null, when there is none, is what ends the
  // filling loops.
  const auto blinking = childrenIf(parent, [](Node& child) { return !sight::isReady(&child); });
  return blinking.empty() ? nullptr : blinking.front();
}

/// Answers whether there was one to press.
bool pressOk(Player& player, Node* view, std::string_view step) {
  Node* ok = sight::find(view, "btn_ok");
  // A button at scale 0.5 is still too small to count and is left for a later call.
  if (!sight::isReady(ok) || ok->getScale().x < 0.9f) return false;
  player.mark(step);
  player.tap(ok);
  return true;
}

void chooseTask(Player& player) {
  const auto open = childrenIf(sight::find("tool1"), [](Node& button) { return sight::isReady(&button); });
  player.mark(fmt::format("{} tasks left", open.size()));
  // Throws Stuck if no task is open.
  player.tap(player.chooseFrom(open));
}

void hangPhoto(Player& player) {
  const std::vector<int> photos = usableIcons();
  if (photos.empty()) return;
  // Counted before the grab: four photos left give "photos", three give "last photos".
  player.mark(photos.size() > 3 ? "photos" : "last photos");
  const int photo = player.chooseFrom(photos);
  grabIcon(player, photo);
  // The photo's number also picks out its frame.
  carryTo(player, sight::find("xiangkuang_hide", photo));
  player.release();
}

void stackGlasses(Player& player) {
  if (usableIcons().empty()) return;
  player.mark("glasses");
  grabIcon(player, 1);
  // The copy and the place are looked up afresh each round, because filling a place can use up the
  // copy or move the blinking on.
  while (Node* place = copyInHand() ? blinkingChild(sight::find("meijiu_root")) : nullptr) {
    if (place->getTag() > 12) player.mark("more glasses");
    carryTo(player, place);
    // Onto the place, in case the finger was there already.
    player.moveTo(player.position() + Vec2{0, 1});
  }
  player.release();
}

void fillMacarons(Player& player, Node* popup) {
  for (Node* layer : sight::findAll(popup, "ceng")) {
    // Works on the first layer with a blinking cell and returns. The button is tried only when no
    // layer has one.
    if (!blinkingChild(layer)) continue;
    if (layer->getTag() == 3) player.mark("macarons");
    grabIcon(player, player.chooseFrom(usableIcons()));
    while (Node* cell = copyInHand() ? blinkingChild(layer) : nullptr) carryTo(player, cell);
    return player.release();
  }
  pressOk(player, popup, "layer full");
}

void crownTower(Player& player, Node* popup) {
  // Tried first, so that a placed ornament is confirmed instead of another being pulled out of the
  // list.
  if (pressOk(player, popup, "tower crowned")) return;
  player.mark("ornament");
  grabIcon(player, player.chooseFrom(usableIcons()));
  carryTo(player, sight::find(popup, "zhuangshi"));
  player.release();
  player.wait(1);
}

void lightLamps(Player& player) {
  if (pressOk(player, sight::screen(), "lamps lit")) return;
  player.mark("lamps");
  pickAnyIcon(player);
  player.wait(1);
}

void chooseCakeItem(Player& player, Node* popup) {
  // Icons whose box has no width cannot be touched, so they are passed over.
  const auto items = sight::findAllIf(
      popup, [](Node& node) { return node.getName().starts_with("icon_") && node.getWorldBox().width() > 0; });
  if (items.empty() || sight::find(popup, "dangao_node")->isRunningActions()) return;
  Node* item = player.chooseFrom(items);
  player.wait(0.1);
  // The tap inside `unlock` goes to the lock; the one after it chooses the item.
  player.unlock(item);
  player.tap(item);
  player.wait(0.4);
}

void makeCake(Player& player, Node* popup) {
  // The order matters: a tool, a fruit or the piping bag means that a step is under way, and the
  // button and the icons are left alone until it is over.
  if (const Node* tool = currentBarTool()) {
    const std::string name = tool->getName();
    player.mark(name);
    takeBarTool(player);
    carryTo(player, sight::find(popup, name == "topper" ? "zhuangshi_pos" : "sesu_chufa_pos"));
    player.release();
  } else if (Node* fruit = sight::find(popup, "shuiguo_ui")) {
    if (fruit->isRunningActions()) return;
    if (fruit->getTag() == 4) player.mark("fruit");
    player.press(fruit);
    // The fruit's tag names its place: fruit 4 goes to the child with tag 4. If the press picked
    // nothing up, the finger is just lifted.
    if (copyInHand()) carryTo(player, sight::find(popup, "shuiguo_root")->getChildByTag(fruit->getTag()));
    player.release();
  } else if (const Node* bag = sight::find(sight::find(popup, "zhong"), "anim")) {
    // Needs no touch. The step is marked once the bag has passed the middle of its parent.
    if (bag->getX() > bag->getParent()->getContentSize().width / 2) player.mark("piping");
  } else if (!pressOk(player, popup, "chosen")) {
    chooseCakeItem(player, popup);
  }
}

void playDessert(Player& player) {
  // Checked before the list, whose kind would not tell that the cake is open.
  if (Node* cake = sight::find("dangao_view")) return makeCake(player, cake);
  switch (static_cast<MUVGAMEDessert_LIST>(openListKind())) {
    case Photos:
      return hangPhoto(player);
    case Glass:
      return stackGlasses(player);
    case Macarons:
      return fillMacarons(player, sight::find("makalong_view"));
    case Ornaments:
      return crownTower(player, sight::find("makalong_view"));
    case Lamps:
      return lightLamps(player);
    default:
      if (isPanelReady()) chooseTask(player);
  }
}

const Script kDessert({.scene = 12, .move = playDessert});

}  // namespace
}  // namespace sb
