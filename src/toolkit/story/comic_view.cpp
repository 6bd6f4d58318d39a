/*
 * Shows the comic panel of one room, types its caption and then lets the player close the page.
 * `onRun` hides the panels and later calls `showDialog`; the typewriter's done word comes back
 * through `callback`, which brings out the close button. `closeEnabled_` is true only from the end
 * of that button's pop until the first press.
 */
#include "toolkit/story/comic_view.h"

#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"
#include "toolkit/story/typewriter.h"

namespace sb {
namespace {

/// The buildings of the map that have a panel.
constexpr int kRooms[] = {1, 2, 4, 5};

}  // namespace

void MUVGAMEManHuaView::onRun() {
  addGrayLayer();
  setName(kName);
  loadUI("l_csb/manhua.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
  for (const int room : kRooms) {
    if (Node* panel = find(this, "manhua", room)) panel->setVisible(false);
  }
  // Leaves the page time to pop in before the caption starts.
  run(after(EffectManager::kPopSeconds, [this] { showDialog(DataManager::getInstance()->getLastRoomMUVGAME()); }));
}

void MUVGAMEManHuaView::showDialog(int room) {
  Node* panel = find(this, "manhua", room);
  closeButton_ = find(panel, "close");
  // Without a panel there would be nothing to press.
  if (!closeButton_) return close();
  panel->setVisible(true);
  closeButton_->setVisible(false);
  // Room 4 takes the text "0_4".
  speak(find(panel, "dhk"), find<Text>(panel, "text"), "0_" + std::to_string(room), false);
}

void MUVGAMEManHuaView::callback(std::string_view word) {
  // Other words are ignored, and so is a done word that comes before a panel has been chosen.
  if (word != DuiHuaHelp::kDoneWord || !closeButton_) return;
  closeButton_->setVisible(true);
  EffectManager::playBySmallToBig(closeButton_);
  ParManager::addChuXianParticle(closeButton_);
  run(after(EffectManager::kPopSeconds, [this] { closeEnabled_ = true; }));
}

bool MUVGAMEManHuaView::onTouchBegan(const Touch& touch) {
  if (closeEnabled_ && getIsClickNode(closeButton_, touch.location)) {
    sounds().playClickTool();
    close();
  }
  return false;
}

void MUVGAMEManHuaView::close() {
  // Dropped at once, so that further presses during the removal do not close the page twice.
  closeEnabled_ = false;
  if (BaseView* level = parentView()) {
    // The page may be gone when the removal calls back, so the callback holds it weakly.
    level->removeSUINode(this, ADD_UI_TYPE::Pop, [page = Weak<BaseView>(this)] {
      if (page) page->tellParent("manhua_over");
    });
  }
}

void openComic(BaseView& level, ComicEntrance entrance) {
  const Ref<BaseView> page = create<MUVGAMEManHuaView>();
  if (entrance == ComicEntrance::PopsIn) {
    level.addSUINode(page);
  } else {
    level.addChild(page);
  }
}

}  // namespace sb
