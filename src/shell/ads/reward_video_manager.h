#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "shell/ads/lockable.h"
#include "shell/singleton.h"

namespace sb {

/// The name of the badge that a locked item carries as a child.
inline constexpr std::string_view kLockBadgeName = "lock_rewardvideo";

/// One entry of the lock table.
struct REWARDVIDEO_TYPE {
  std::string name;
  int index = 0;
  bool open = false;
};

/// Keeps some items locked until the player has watched a video for them; what is opened stays open for the run.
/// A view that finds the touched item locked hands that very item to `onClick…Lock` in place of its usual action.
/// An icon is a node that is also `Lockable`.
class RewardVideoManager : public Singleton<RewardVideoManager> {
 public:
  RewardVideoManager() { initLock(); }

  bool getNodeIsLock(const Node* node) const;
  bool getIconIsLock(const Node* icon) const { return getNodeIsLock(icon); }

  /// Put the badge on the item, if it is locked.
  void addNodeLock(Node* node);
  void addIconLock(Node* icon);

  /// Play a video for the item; with none ready, nothing happens.
  void onClickNodeLock(Node* node);
  void onClickIconLock(Node* icon) { onClickNodeLock(icon); }
  /// The video is over; `rewarded` if it was watched to its end.
  void onRewardVideoClose(bool rewarded);

  /// The item for which a video was last asked.
  Node* getOpenLock() const { return openLock_; }
  void setOpenLock(Node* item) { openLock_ = item; }
  /// Whether the phone has a video ready.
  bool getRewardVideoSuccess() const { return rewardVideoSuccess_; }
  void setRewardVideoSuccess(bool ready) { rewardVideoSuccess_ = ready; }

 private:
  void initLock();
  void addBadge(Node* item, Vec2 place);
  void unlock(Node* item);

  std::vector<REWARDVIDEO_TYPE> lockList_;
  Weak<Node> openLock_;
  bool rewardVideoSuccess_ = false;
};

}  // namespace sb
