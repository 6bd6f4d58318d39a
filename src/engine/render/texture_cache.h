#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace sb {

/// Keeps one texture for each picture path, so that a picture is read and decoded once however many nodes show it.
class TextureCache {
 public:
  static TextureCache& getInstance();

  /// The picture at a resource path or a full path, decoded when first drawn. Null, and recorded, when it is missing
  /// or its header is damaged.
  Ref<Texture> get(std::string_view path);

  /// Forgets a picture whose file has been rewritten. Nodes that show the old one go on showing it.
  void evict(std::string_view path);
  /// Drops the pictures that nothing shows.
  void purge();

 private:
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace sb
