#pragma once

#include <string_view>

#include "toolkit/drag/drop_view.h"

namespace sb {

/// The work table, from the chalking to the ironing. It lays the table and plays the cuts, and tells the level
/// "buliao_anim_over" after each and "buliao_all_over" after the last. It takes no touch: the tool bar and the level
/// work on its nodes.
class MUVGAMEXiFuZhiZuoView : public DropView {
 public:
  static constexpr std::string_view kName = "zhizuo_view";

  /// Lays the table in the chosen cloth and gives the level its six line views. The level must be the parent by now.
  void init_view();
  /// The shears go round the figure with that number, from 1, and its piece comes loose.
  void caijian_anim(int line);
  /// Lays the ironed suit, still transparent, over the creased one.
  void prepareIroning();
  Vec2 getSuitHomePosition() const { return suitHomePosition_; }

 protected:
  void onRun() override;

 private:
  void addLineViews();
  void finishCut(int line);
  Node* getPieces() const { return find(getUINode(), "buliao_caijian_root"); }

  Vec2 suitHomePosition_{0, 0};
};

}  // namespace sb
