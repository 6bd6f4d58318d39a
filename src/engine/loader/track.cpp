/*
 * Reads one property's keyframes and applies them to a node. Reading turns each value into three
 * numbers, or a picture name, and sorts the keys by frame. Applying finds the keys around a frame
 * and blends their numbers with the ease of the earlier key. Visibility, picture and z are not
 * blended but switch when their key is reached.
 */
#include "engine/loader/track.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/action/timed_step.h"
#include "engine/loader/scene_xml.h"
#include "engine/scene/sprite.h"

namespace sb {
namespace {

// The "hold" curve stays at 0, so the earlier key's value remains until the next key. An unknown
// or absent name gives the default Ease.
Ease easeNamed(std::string_view name) {
  static const std::map<std::string_view, Ease> eases = {
      {"hold", {[](float, float) { return 0.0f; }}},
      {"sine-in", sineIn()},
      {"sine-out", sineOut()},
      {"sine-in-out", sineInOut()},
      {"back-in", backIn()},
      {"back-out", backOut()},
      {"expo-out", exponentialOut()},
  };
  const auto found = eases.find(name);
  return found == eases.end() ? Ease{} : found->second;
}

// An ease such as "back-out" overshoots its target; without the clamp a value of 260 would wrap
// round to 4.
std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

void showPicture(Node& node, const std::string& picture) {
  auto* sprite = dynamic_cast<Sprite*>(&node);
  // Runs for every applied frame, so the picture is set only when it differs. Nodes that are not
  // sprites are passed over.
  if (sprite && sprite->getPicture() != picture) sprite->setPicture(picture);
}

}  // namespace

std::optional<Track> Track::read(pugi::xml_node element) {
  static const std::map<std::string_view, Property> properties = {
      {"at", Property::Position},     {"scale", Property::Scale},     {"rotation", Property::Rotation},
      {"skew", Property::Skew},       {"opacity", Property::Opacity}, {"color", Property::Color},
      {"visible", Property::Visible}, {"picture", Property::Picture}, {"z", Property::Z},
  };
  const auto property = properties.find(element.attribute("property").value());
  if (property == properties.end()) return std::nullopt;

  Track track(property->second);
  for (const pugi::xml_node key : element.children("key")) {
    const pugi::xml_attribute value = key.attribute("value");
    const std::optional<float> frame = scene_xml::number(key.attribute("frame"));
    const std::optional<glm::vec3> numbers = track.readNumbers(value);
    // A key without a readable frame or value is dropped and the rest of the track is kept.
    if (!frame || !numbers) continue;
    const bool isPicture = track.property_ == Property::Picture;
    track.keys_.push_back({*frame, *numbers, isPicture ? value.value() : "", easeNamed(key.attribute("ease").value())});
  }
  // A track with no keys is never handed out; apply relies on this when it dereferences a key.
  if (track.keys_.empty()) return std::nullopt;
  // Keys on the same frame stay in file order, and apply then uses the last of them.
  std::ranges::stable_sort(track.keys_, {}, &Keyframe::frame);
  return track;
}

std::optional<glm::vec3> Track::readNumbers(pugi::xml_attribute value) const {
  // A picture has no numbers; the zeros only mark the key as usable.
  if (property_ == Property::Picture) return glm::vec3{0, 0, 0};
  if (property_ == Property::Visible) return glm::vec3{value.as_bool(), 0, 0};
  if (property_ == Property::Color) {
    if (const auto color = scene_xml::color(value)) return glm::vec3{color->r, color->g, color->b};
  } else if (const auto pair = scene_xml::pair(value)) {
    return glm::vec3{*pair, 0};
  }
  return std::nullopt;
}

void Track::apply(Node& node, float frame) const {
  // Finds the first key after the frame. With keys at 0, 10 and 20, frame 15 gives next 20 and key
  // 10, and the ease receives 0.5.
  const auto next = std::ranges::upper_bound(keys_, frame, {}, &Keyframe::frame);
  const Keyframe& key = next == keys_.begin() ? *next : *std::prev(next);
  glm::vec3 value = key.numbers;
  // Blending needs a key on both sides. The next key is strictly later than the current one, so
  // the division is never by zero.
  if (next != keys_.begin() && next != keys_.end()) {
    value = blend(key.numbers, next->numbers, key.ease((frame - key.frame) / (next->frame - key.frame)));
  }

  switch (property_) {
    case Property::Position:
      return node.setPosition({value.x, value.y});
    case Property::Scale:
      return node.setScale({value.x, value.y});
    case Property::Rotation:
      return node.setRotation(value.x);
    case Property::Skew:
      return node.setSkew({value.x, value.y});
    case Property::Opacity:
      return node.setOpacity(toByte(value.x));
    case Property::Color:
      return node.setColor({toByte(value.x), toByte(value.y), toByte(value.z)});
    case Property::Visible:
      // Takes the key's own number, not the blended one, which would be nonzero as soon as a
      // change from hidden to visible began.
      return node.setVisible(key.numbers.x != 0);
    case Property::Picture:
      return showPicture(node, key.picture);
    case Property::Z:
      return node.setZ(static_cast<int>(key.numbers.x));
  }
}

}  // namespace sb
