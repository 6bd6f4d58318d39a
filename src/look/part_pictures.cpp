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

Node* paintPart(Node* part, std::string_view picture) {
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
  showPart(find(view, "xiayi4_hou"), skirtStyle == kSkirtWithBack);
}

}  // namespace sb
