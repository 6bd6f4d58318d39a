/*
 * Turns the numbers of choices into picture paths and puts pictures on nodes. The node helpers
 * return the node they were given, null included, so a lookup can be passed straight in and the
 * result passed on.
 */
#include "look/part_pictures.h"

#include <fmt/core.h>

#include "engine/scene/sprite.h"
#include "shell/view/find.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

constexpr int kSkirtWithBack = 4;

}  // namespace

std::string bodicePicture(int style, int colour) {
  return fmt::format("l_2nv/ren/shangyi/l_sy_{}_{}.png", style, colour);
}

std::string skirtPicture(int style, int colour) {
  return fmt::format("l_2nv/ren/xiayi/l_xy_{}_{}.png", style, colour);
}

// Fruit 1 gives picture 6 and fruit 2 gives picture 8.
std::string fruitPicture(int fruit) {
  // The fruits are every second of the popup's pictures, from the sixth on.
  return fmt::format("l_4/dangao/ui/l_ui_{}.png", 2 * fruit + 4);
}

std::string macaronPicture(int place, int flavour) {
  return fmt::format("l_4/makalong/tanchukuang/1/l_{}_{}.png", place, flavour);
}

int macaronEntry(int layer, int place) {
  constexpr int kPlacesInLayer = 7;
  // Layer 1, place 1 is entry 0; layer 2, place 3 is 7 + 3 - 1 = 9.
  return kPlacesInLayer * (layer - 1) + place - 1;
}

Node* paintPart(Node* part, std::string_view picture) {
  // The cast gives null for a null node and for one that is not a sprite, so both are left alone.
  if (auto* sprite = dynamic_cast<Sprite*>(part)) sprite->setPicture(picture);
  return part;
}

Node* paintPart(Node* part, std::string_view prefix, int number) {
  return paintPart(part, numberedPicture(prefix, number));
}

Node* showPart(Node* part, bool shown) {
  if (part) part->setVisible(shown);
  return part;
}

void showSkirtBack(const Node* view, int skirtStyle) {
  // Other styles hide the node, so a back shown earlier goes away when the style changes.
  showPart(find(view, "xiayi4_hou"), skirtStyle == kSkirtWithBack);
}

}  // namespace sb
