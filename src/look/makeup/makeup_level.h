#pragma once

#include "look/makeup/makeup_list.h"
#include "look/makeup/makeup_panel.h"
#include "look/styling_view.h"

namespace sb {

/// The makeup level: five parts of the bride's face are painted and five accessories chosen, in any order. The router
/// captures the face when the level is left.
class MUVGAMEHuaZhuangView : public StylingView {
 public:
  using StylingView::callback;
  void callback(std::string_view word) override;

  MUVGAMEHuaZhuangToolView& toolView() const { return *toolView_; }
  MUVGAMEHuaZhuangListView& listView() const { return *listView_; }

 protected:
  void onRun() override;

 private:
  Weak<MUVGAMEHuaZhuangToolView> toolView_;
  Weak<MUVGAMEHuaZhuangListView> listView_;
};

}  // namespace sb
