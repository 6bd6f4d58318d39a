/*
 * Dims the table and loads a popup's content over it, and gives the popup a way to the list of the
 * level behind.
 */
#include "levels/ceremony/dessert/task_popup.h"

#include "levels/ceremony/dessert/dessert_view.h"
#include "shell/sound/sound_manager.h"

namespace sb {

void buildTaskPopup(BaseView& popup, const std::string& file) {
  popup.addGrayLayer();
  sounds().playEffect("tanchukuang.mp3");
  popup.setUINode(popup.addChild(ReaderManager::getNodeFromStudio(file, ALIGNTYPE::Center, SCALETYPE::Contain)));
}

MUVGAMEDessertListView& listBehind(const BaseView& popup) {
  // The popup must already be a child of the dessert level.
  return popup.parentView<MUVGAMEDessertView>()->getListView();
}

}  // namespace sb
