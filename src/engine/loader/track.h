#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace sb {

/// The keys of one property of one node in a timeline.
class Track {
 public:
  /// Nothing for a `<track>` with an unknown property or without a usable key.
  static std::optional<Track> read(pugi::xml_node element);

  /// Gives the node the value of that frame. Before the first key and after the last, theirs holds.
  void apply(Node& node, float frame) const;

 private:
  enum class Property { Position, Scale, Rotation, Skew, Opacity, Color, Visible, Picture, Z };

  struct Keyframe {
    float frame = 0;
    glm::vec3 numbers{0, 0, 0};
    std::string picture;
    Ease ease;
  };

  explicit Track(Property property) : property_(property) {}
  std::optional<glm::vec3> readNumbers(pugi::xml_attribute value) const;

  Property property_;
  std::vector<Keyframe> keys_;
};

}  // namespace sb
