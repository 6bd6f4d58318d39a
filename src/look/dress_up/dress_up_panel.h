#pragma once

#include "look/dress_up/dress_up_list.h"
#include "toolkit/level/checklist.h"
#include "toolkit/panel/move_tool_view.h"

namespace sb {

/// The dress-up level's seven categories. A tap opens a category's list and zooms the bride to suit it; the panel keeps
/// count of the categories in which something has been chosen.
class MUVGAMEZhuangBanToolView : public MoveToolView {
 public:
  void markUsed(MUVGAMEZhuangBan_LIST category);
  /// Has the level show its OK button, the first time that every category has been used.
  void onDecodeEnd();

 protected:
  void onRun() override;
  void onToolClick(const Touch& touch) override;

 private:
  static constexpr int kCategoryCount = 7;

  Checklist<int, kCategoryCount> usedParts_;
};

}  // namespace sb
