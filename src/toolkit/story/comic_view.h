#pragma once

#include <string_view>

#include "toolkit/drag/drop_view.h"

namespace sb {

/// The comic page that opens a level: the panel of the building last entered, with a typed caption. Once that stands
/// the page can be closed, and then sends "manhua_over" to its parent. It takes no touch and pauses nothing.
class MUVGAMEManHuaView : public DropView {
 public:
  static constexpr std::string_view kName = "ManHuaView";

  void callback(std::string_view word) override;
  bool onTouchBegan(const Touch& touch) override;

 protected:
  void onRun() override;

 private:
  void showDialog(int room);
  void close();

  Weak<Node> closeButton_;
  bool closeEnabled_ = false;
};

enum class ComicEntrance { PopsIn, Plain };

/// Adds the comic page to the level.
void openComic(BaseView& level, ComicEntrance entrance = ComicEntrance::PopsIn);

}  // namespace sb
