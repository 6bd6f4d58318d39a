/*
 * Builds a node tree from a scene file, depth first. For each element a maker chooses the node
 * type and reads what is special to it, then the shared attributes are applied, then the children
 * are built and added. An instance element builds another file through the same builder, so the
 * nesting depth and the element count run across all files of one load. Exceeding either limit
 * sets a flag that makes the remaining elements build nothing, and the whole tree is then dropped.
 */
#include "engine/loader/scene_file.h"

#include <algorithm>

#include "engine/core/missing.h"
#include "engine/loader/scene_xml.h"
#include "engine/particle/particle_system.h"
#include "engine/widget/panel.h"
#include "engine/widget/progress_bar.h"
#include "engine/widget/text.h"

namespace sb {
namespace {

// A file that holds itself, or nests without measure, must not take the stack or the memory.
constexpr int kDeepestNesting = 64;
constexpr int kMostElements = 20000;

// An absent attribute reads as an empty word, so the comparisons below simply fail and the default
// stays.
std::string_view word(pugi::xml_node element, const char* name) {
  return element.attribute(name).value();
}

Ref<Node> makeSprite(pugi::xml_node element, const Ref<Sprite>& sprite) {
  if (element.attribute("picture")) sprite->setPicture(word(element, "picture"));
  const std::string_view flip = word(element, "flip");
  // "x" passes the first test, "y" the second and "xy" both; without the attribute neither flip is
  // set.
  sprite->setFlippedX(flip.starts_with('x'));
  sprite->setFlippedY(flip.ends_with('y'));
  if (word(element, "blend") == "add") sprite->setBlend(Blend::Add);
  return sprite;
}

// A bar is a sprite too, so it ends in makeSprite and takes picture, flip and blend as well.
Ref<Node> makeBar(pugi::xml_node element) {
  const auto bar = make<ProgressBar>();
  bar->setPercent(scene_xml::number(element.attribute("percent")).value_or(bar->getPercent()));
  if (word(element, "from") == "right") bar->setFrom(ProgressBar::From::Right);
  return makeSprite(element, bar);
}

Ref<Node> makeText(pugi::xml_node element) {
  TextStyle style{.align = TextAlign::Center, .valign = TextVAlign::Center};
  style.fontSize = scene_xml::number(element.attribute("font-size")).value_or(style.fontSize);
  style.bold = element.attribute("bold").as_bool();
  // The letters' colour has to be read here, as applyAttributes leaves the colour of a text alone.
  style.color = scene_xml::color(element.attribute("color")).value_or(style.color);
  style.outline = scene_xml::color(element.attribute("outline")).value_or(style.outline);
  style.outlineWidth = scene_xml::number(element.attribute("outline-width")).value_or(0);
  if (word(element, "align") == "left") style.align = TextAlign::Left;
  if (word(element, "align") == "right") style.align = TextAlign::Right;
  if (word(element, "valign") == "top") style.valign = TextVAlign::Top;
  if (word(element, "valign") == "bottom") style.valign = TextVAlign::Bottom;
  // A single number gives a square box: "200" becomes 200 by 200. Without a size the box is 0 by
  // 0.
  const Vec2 box = scene_xml::pair(element.attribute("size")).value_or(Vec2{0, 0});
  return make<Text>(word(element, "text"), style, Size{box.x, box.y});
}

Ref<Node> makePanel(pugi::xml_node element) {
  const auto panel = make<Panel>();
  // Panels clip unless the file says otherwise.
  panel->setClipping(element.attribute("clip").as_bool(true));
  return panel;
}

Ref<Node> makeParticles(pugi::xml_node element) {
  using enum ParticleSystem::Positions;
  const auto system = make<ParticleSystem>(element.attribute("file").value());
  const std::string_view positions = word(element, "positions");
  if (positions == "free") system->setPositions(Free);
  if (positions == "relative") system->setPositions(Relative);
  if (positions == "grouped") system->setPositions(Grouped);
  return system;
}

/// Only what the element states is set, so that an instance keeps the rest from its file.
void applyAttributes(pugi::xml_node element, Node& node) {
  const auto number = [element](const char* name) { return scene_xml::number(element.attribute(name)); };
  const auto pair = [element](const char* name) { return scene_xml::pair(element.attribute(name)); };
  if (element.attribute("name")) node.setName(word(element, "name"));
  // Numbers are limited in size when they are read, so these casts fit an int; they drop the
  // fraction, 2.9 becoming 2.
  if (const auto tag = number("tag")) node.setTag(static_cast<int>(*tag));
  if (const auto z = number("z")) node.setZ(static_cast<int>(*z));
  if (const auto at = pair("at")) node.setPosition(*at);
  if (const auto anchor = pair("anchor")) node.setAnchor(*anchor);
  if (const auto size = pair("size")) node.setContentSize({size->x, size->y});
  if (const auto scale = pair("scale")) node.setScale(*scale);
  if (const auto skew = pair("skew")) node.setSkew(*skew);
  if (const auto rotation = number("rotation")) node.setRotation(*rotation);
  if (const auto opacity = number("opacity")) node.setOpacity(static_cast<int>(*opacity));
  if (const auto visible = element.attribute("visible")) node.setVisible(visible.as_bool());
  // A text's colour is that of its letters; as a tint it would darken the outline too.
  const auto tint = scene_xml::color(element.attribute("color"));
  if (tint && !dynamic_cast<Text*>(&node)) node.setColor(*tint);
}

/// Builds the nodes of one file and of the files nested in it.
class SceneBuilder {
 public:
  // The path is passed down with the elements because track ids are made from it: a nested file's
  // nodes carry that file's path, not the outer one's.
  Ref<Node> buildFile(const std::string& path, int depth) {
    pugi::xml_document document;
    const pugi::xml_node root = scene_xml::open(path, document);
    return root ? build(root, path, depth) : nullptr;
  }

  bool overflowed() const { return overflowed_; }

 private:
  Ref<Node> build(pugi::xml_node element, const std::string& path, int depth) {
    // Depth 64 and the 20000th element still pass; one more of either sets the flag, which then
    // stays set.
    overflowed_ |= depth > kDeepestNesting || ++elements_ > kMostElements;
    Ref<Node> node = overflowed_ ? nullptr : makeNode(element, depth);
    // An element of an unknown kind is left out with everything below it. The timeline element
    // ends here too, as it describes no node.
    if (!node) return nullptr;
    applyAttributes(element, *node);
    // On an instance this replaces the id that the nested root got from its own file, so the outer
    // file's timeline can find the node.
    if (element.attribute("id")) node->setTrackId(scene_xml::trackId(path, word(element, "id")));
    for (const pugi::xml_node child : element.children()) node->addChild(build(child, path, depth + 1));
    return node;
  }

  Ref<Node> makeNode(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    if (kind == "scene" || kind == "node") return make<Node>();
    if (kind == "sprite") return makeSprite(element, make<Sprite>());
    if (kind == "bar") return makeBar(element);
    if (kind == "text") return makeText(element);
    if (kind == "panel") return makePanel(element);
    if (kind == "particles") return makeParticles(element);
    if (kind == "instance") return makeInstance(element, depth);
    return nullptr;
  }

  // Answers the nested file's own root, not a wrapper around it. The caller then applies the
  // instance's attributes over that root and adds the instance's children to it.
  Ref<Node> makeInstance(pugi::xml_node element, int depth) {
    const std::string file = element.attribute("file").value();
    Ref<Node> root = buildFile(file, depth + 1);
    if (const std::string range = element.attribute("play").value(); root && !range.empty()) {
      // The word "all" turns into the empty range, which stands for the whole timeline; any other
      // word is taken as a range name.
      root->run(timeline(file, {.range = range == "all" ? "" : range, .loop = true}));
    }
    return root;
  }

  int elements_ = 0;
  bool overflowed_ = false;
};

}  // namespace

// A nested file that cannot be read only leaves its instance out, but an overflow gives up the
// whole tree and records the outermost path.
Ref<Node> loadScene(const std::string& path) {
  SceneBuilder builder;
  Ref<Node> root = builder.buildFile(path, 0);
  if (!builder.overflowed()) return root;
  recordMissing(path);
  return nullptr;
}

}  // namespace sb
