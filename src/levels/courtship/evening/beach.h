#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace sb {

/// Things that stand in two rows, one behind the couple and one in front; these are the names of their holders.
struct BeachRows {
  std::string_view back;
  std::string_view front;
};

inline constexpr BeachRows kCandleRows{"lazhuh_root", "lazhuq_root"};
inline constexpr BeachRows kRocketRows{"yanhuah_root", "yanhuaq_root"};

/// The evening's scene, as the level and its tools see it. What has been done is kept in the nodes themselves: a crab
/// or a pit that is gone is hidden, a filled place is opaque, and a lit rocket is all but opaque.
class Beach {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  /// The flame of the lighter and of a burning fuse.
  static constexpr const char* kFlameFile = "Velmora/particle_hh.plist";
  /// What a rocket's burning fuse is named.
  static constexpr std::string_view kFuseName = "par";
  static constexpr const char* kCrabFile = "l_csb/pangxie_node.csb";

  explicit Beach(Node* scene) : scene_(scene) {}

  Node* get(std::string_view name) const;
  Node* get(std::string_view name, int tag) const;
  /// None when the scene has no such holder.
  std::vector<Node*> childrenOf(std::string_view holder) const;
  /// The back row, then the front row.
  std::vector<Node*> childrenOf(BeachRows rows) const;
  std::vector<Node*> visibleChildrenOf(std::string_view holder) const;
  /// The first child of the holder within that circle of the point, or null.
  Node* childNear(std::string_view holder, Vec2 point, float diameter) const;

  /// Puts a fresh sparkle on a crab or a pit.
  void addHint(const Node* target) const;
  void removeHint(const Node* target) const;

  /// Fades the standing couple and their shadow.
  void fadeCouple(int opacity) const;
  /// 1 is the size at which the scene fits the window.
  void zoomTo(float zoom) const;

 private:
  Weak<Node> scene_;
};

}  // namespace sb
