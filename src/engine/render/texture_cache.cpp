/*
 * Maps each path to one shared texture; a read that fails stores nothing, so the next request for
 * that path reads again.
 */
#include "engine/render/texture_cache.h"

#include <utility>

namespace sb {

TextureCache& TextureCache::getInstance() {
  // Never deleted, so the map and the references it holds outlast static destruction at exit.
  static auto* const cache = new TextureCache;
  return *cache;
}

Ref<Texture> TextureCache::get(std::string_view path) {
  if (const auto known = textures_.find(path); known != textures_.end()) return known->second;
  std::optional<ImageFile> file = ImageFile::read(path);
  if (!file) return nullptr;
  return textures_.emplace(path, make<Texture>(std::move(*file))).first->second;
}

void TextureCache::evict(std::string_view path) {
  if (const auto known = textures_.find(path); known != textures_.end()) textures_.erase(known);
}

void TextureCache::purge() {
  std::erase_if(textures_, [](const auto& entry) { return !entry.second->isShared(); });
}

}  // namespace sb
