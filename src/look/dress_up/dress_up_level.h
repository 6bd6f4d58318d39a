#pragma once

#include "look/dress_up/dress_up_list.h"
#include "look/dress_up/dress_up_panel.h"
#include "look/styling_view.h"

namespace sb {

/// The dress-up level: the bride, with the face that was painted for her, is given something from each of seven
/// categories, and then says how she likes it.
class MUVGAMEZhuangBanView : public StylingView {
 public:
  using StylingView::callback;
  void callback(std::string_view word) override;

  /// Zooms in on the bride's head, or back out.
  void scaleBig(bool big);

  MUVGAMEZhuangBanToolView& toolView() const { return *toolView_; }
  MUVGAMEZhuangBanListView& listView() const { return *listView_; }

 protected:
  void onRun() override;
  void makeRoomForList(bool open) override;

 private:
  void admireBride();
  void putToolsAway();

  Weak<MUVGAMEZhuangBanToolView> toolView_;
  Weak<MUVGAMEZhuangBanListView> listView_;
};

}  // namespace sb
