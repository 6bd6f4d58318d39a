/*
 * Gives the app views their common handling of a slot: spinner, name, icon and opening. The slot's
 * name is the link between them, since nameSlot stores it and openAppOf looks it up in the lists
 * again.
 */
#include "appwall/slots.h"

#include "engine/action/actions.h"
#include "engine/widget/text.h"
#include "shell/bridge/sdk_manager.h"

namespace sb {

Sprite* addSpinner(Node& parent) {
  constexpr float kScale = 0.5f;
  constexpr float kSecondsPerTurn = 8;
  Sprite* spinner = parent.addChild(make<Sprite>("yinsizhengcekuang/video_loading.png"));
  spinner->setName(kSpinnerName);
  spinner->setScale(kScale);
  spinner->run(repeatForever(rotateBy(kSecondsPerTurn, 360)));
  return spinner;
}

void showSpinnerOn(Node& spinner, const Node& slot) {
  spinner.setVisible(true);
  spinner.setWorldPosition(slot.getChildByName("kuang")->getWorldPosition());
}

void nameSlot(Node& slot, Node* caption, const APP_TYPE& app, std::size_t mostBytes) {
  slot.setName(app.app_name);
  // The slot keeps the full name for the lookup, and only the caption is cut. A caption that is
  // null or no text node is passed over.
  if (auto* text = dynamic_cast<Text*>(caption)) text->setString(cutName(app.app_name, mostBytes));
}

Sprite* addIconBehind(Node& frame, const APP_TYPE& app, float slack) {
  Sprite* icon = frame.addChild(make<Sprite>(app.icon), -1);
  const Size room = frame.getContentSize();
  const Size picture = icon->getContentSize();
  icon->setPosition(room.center());
  // Each axis has its own scale, so proportions may change. With a slack of 1, a 199 pixel wide
  // icon in a frame of 100 gets 0.5.
  icon->setScale({room.width / (picture.width + slack), room.height / (picture.height + slack)});
  return icon;
}

void openAppOf(const Node& slot, std::initializer_list<const AppFeed*> feeds) {
  for (const AppFeed* feed : feeds) {
    if (const APP_TYPE* app = feed->findByName(slot.getName())) {
      return SDKManager::getInstance()->onApp(app->app_link, app->package, app->is_recommend);
    }
  }
}

}  // namespace sb
