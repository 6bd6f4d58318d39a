/*
 * Adds members to a JSON object that the caller has opened and will close. A key must be followed
 * at once by its value, so the small helpers write the two together, and the longer reports are
 * built from them. The tree is written by recursion from the stage down.
 */
#include "drive/report.h"

#include <algorithm>
#include <cmath>

#include "engine/core/missing.h"
#include "engine/render/texture.h"
#include "engine/widget/text.h"
#include "player/sight.h"

namespace sb {
namespace {

// Keeps three decimals: 1.23456 becomes 1235 / 1000 = 1.235. JSON has no infinity or NaN, and the
// writer would refuse them and leave the key without a value, so they become null.
void writeNumber(Json& json, double number) {
  std::isfinite(number) ? json.Double(std::round(number * 1000) / 1000) : json.Null();
}

void writeInteger(Json& json, const char* key, std::int64_t number) {
  json.Key(key);
  json.Int64(number);
}

void writeNumbers(Json& json, const char* key, std::initializer_list<float> numbers) {
  json.Key(key);
  json.StartArray();
  for (const float number : numbers) writeNumber(json, number);
  json.EndArray();
}

void writeTexts(Json& json, const char* key, const std::vector<std::string>& texts) {
  json.Key(key);
  json.StartArray();
  for (const std::string& text : texts) json.String(text.data(), text.size());
  json.EndArray();
}

void writeNode(Json& json, const Node& node) {
  const Vec2 at = node.getWorldPosition();
  const Rect box = node.getWorldBox();
  const auto* text = dynamic_cast<const Text*>(&node);
  json.StartObject();
  writeText(json, "type", sight::typeOf(node));
  writeText(json, "name", node.getName());
  writeInteger(json, "tag", node.getTag());
  json.Key("visible");
  json.Bool(node.isVisible());
  writeInteger(json, "opacity", node.getOpacity());
  writeNumbers(json, "at", {at.x, at.y});
  writeNumbers(json, "box", {box.left, box.bottom, box.right, box.top});
  writeText(json, "picture", sight::pictureOf(node));
  // Nodes that are not `Text` get an empty string, so every node has the same keys.
  writeText(json, "text", text ? std::string_view(text->getString()) : "");
  json.Key("children");
  json.StartArray();
  for (const Ref<Node>& child : node.getChildren()) writeNode(json, *child);
  json.EndArray();
  json.EndObject();
}

}  // namespace

void writeText(Json& json, const char* key, std::string_view text) {
  json.Key(key);
  // A default `string_view` has a null pointer, which RapidJSON does not accept even with length
  // 0.
  json.String(text.empty() ? "" : text.data(), text.size());
}

void writeTree(Json& json) {
  json.Key("root");
  writeNode(json, *sight::stage());
}

void writeLog(Json& json, Game& game) {
  writeTexts(json, "host", game.takeHostCalls());
  writeTexts(json, "sounds", game.audio().takePlayed());
  writeTexts(json, "missing", takeMissing());
}

void writeStats(Json& json, Game& game) {
  // Taken once, so that the draw calls and the percentiles describe the same frames.
  const Game::FrameStats frames = game.takeFrameStats();
  writeInteger(json, "scene", game.scene());
  writeInteger(json, "nodes", Node::countAlive());
  writeInteger(json, "texture_bytes", static_cast<std::int64_t>(Texture::totalBytes()));
  writeInteger(json, "draw_calls", frames.mostDrawCalls);
  json.Key("frame_ms");
  json.StartObject();
  for (const auto& [key, percent] : {std::pair{"p50", 50}, {"p99", 99}, {"max", 100}}) {
    json.Key(key);
    writeNumber(json, frames.percentile(percent));
  }
  json.EndObject();
}

}  // namespace sb
