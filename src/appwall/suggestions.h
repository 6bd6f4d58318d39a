#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "appwall/app_feed.h"
#include "engine/scene/node.h"

namespace sb {

/// Fills the slots of a small panel, whose child it is. It waits for the lists, then draws an app for one slot after
/// the other, none twice, and waits for its icon. It stops at the first slot whose list has no app left.
class Suggestions : public Node {
 public:
  using SlotStep = std::function<void(Node& slot, const APP_TYPE& app)>;

  struct Plan {
    /// Its children are the slots; they are hidden to begin with.
    Weak<Node> slots;
    /// The list of each slot in turn; the last one serves all further slots.
    std::vector<AppFeed*> feeds;
    /// How often a missing icon is looked for.
    float iconPollSeconds = 0.1f;
    /// The slot has its app, but perhaps not yet the icon.
    SlotStep onDrawn = [](Node&, const APP_TYPE&) {};
    SlotStep onIcon;
    /// Every slot has its icon.
    std::function<void()> onFull = [] {};
  };

  /// Fills at once what can be filled.
  explicit Suggestions(Plan plan);

 private:
  /// Waits for the lists.
  void getHttp();
  /// Draws one of the list's apps that are not shown yet, if any is left.
  std::optional<int> getSuiJiShu(const AppFeed& feed);
  /// Fills that slot, and then those after it.
  void addIcon(std::size_t slotIndex);
  void addIcon(std::size_t slotIndex, AppFeed& feed, int currentIndex);
  Node& slot(std::size_t index) const { return *plan_.slots->getChildren()[index]; }

  Plan plan_;
  /// For each list, the apps that are not shown yet.
  std::map<const AppFeed*, std::vector<int>> freeIndex_;
};

}  // namespace sb
