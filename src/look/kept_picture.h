#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/sprite.h"

namespace sb {

/// The painted face or the painted gown, kept from one level to the next and across launches. It is a picture of the
/// whole window with only that node on it, and four settings that say where in it the node stood and how large it was.
class KeptPicture {
 public:
  /// 0 is the face and 1 the gown; there is no other.
  static std::optional<KeptPicture> numbered(int index);

  std::string_view nodeName() const;

  /// Replaces the kept picture by the node as it is on screen.
  void capture(Node* node) const;
  /// Makes the sprite show the captured node, as wide as the sprite was and in place of its children. False, with
  /// nothing changed, when there is no usable picture.
  bool restoreOnto(Sprite* target) const;

 private:
  explicit KeptPicture(int index) : index_(index) {}

  std::string path() const;
  std::string key(std::string_view word) const;

  int index_;
};

}  // namespace sb
