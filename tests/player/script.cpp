/*
 * Keeps the scripts in one map by scene: constructing a `Script` adds its definition, and `find`
 * answers a pointer into the map.
 */
#include "player/script.h"

#include <map>
#include <utility>

namespace sb {
namespace {

// Built at first use, so script constants in other files can register in whatever order they are
// initialised. A second script for a scene leaves the first in place.
std::map<int, Script::Definition>& table() {
  static std::map<int, Script::Definition> scripts;
  return scripts;
}

}  // namespace

Script::Script(Definition definition) {
  const int scene = definition.scene;
  table().emplace(scene, std::move(definition));
}

const Script::Definition* Script::find(int scene) {
  const auto entry = table().find(scene);
  return entry == table().end() ? nullptr : &entry->second;
}

}  // namespace sb
