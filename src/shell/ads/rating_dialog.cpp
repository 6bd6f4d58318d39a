/*
 * Counts visits and now and then asks the player for a rating. The manager decides whether the
 * dialog is due and adds it to the UI layer; the dialog notes the pressed button when a touch
 * begins and acts when it ends. The two share the stored kRatedKey, which the dialog sets and the
 * manager reads.
 */
#include "shell/ads/rating_dialog.h"

#include "engine/scene/sprite.h"
#include "engine/storage/settings.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/effects/effect_manager.h"
#include "shell/language/language_manager.h"
#include "shell/layers/ui_layer.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/local_manager.h"

namespace sb {
namespace {

constexpr int kVisitsPerOffer = 3;

// The scene file's own pictures are in Chinese.
constexpr std::pair<std::string_view, std::string_view> kEnglishPictures[] = {
    {"biaoti", "pingfen_res/w_yingwen_1.png"},
    {"neirong", "pingfen_res/w_yingwen_2.png"},
    {"queren", "pingfen_res/w_yingwen_3.png"},
    {"quxiao", "pingfen_res/w_yingwen_4.png"},
};

}  // namespace

void PingFenView::onRun() {
  addGrayLayer();
  loadUI("pingfen_res/PingFen_node.csb", ALIGNTYPE::Origin, SCALETYPE::Contain)->setPosition(windowCenter());
  panel_ = find(getUINode(), "bg");
  // Every language but Chinese gets the English pictures.
  if (LanguageManager::getInstance()->isChinese()) return;
  for (const auto& [name, picture] : kEnglishPictures) find<Sprite>(panel_, name)->setPicture(picture);
}

bool PingFenView::onTouchBegan(const Touch& touch) {
  setClickNode(namedNodeAt(panel_, {"queren", "quxiao", "close"}, touch.location));
  return true;
}

void PingFenView::onTouchEnded(const Touch& /*touch*/) {
  Node* button = getClickNode();
  // A touch that began beside the buttons leaves the dialog open.
  if (!button) return;
  sounds().playClickToolDouDou();
  EffectManager::playToFlatToInit(button);
  if (button->getName() == "queren") {
    SDKManager::getInstance()->onCommon();
    // Set by this button alone. After either of the others the dialog can come back three visits
    // later.
    Settings::getInstance().setBool(kRatedKey, true);
  }
  UiLayer::getInstance()->removeSUINode(this);
}

bool PingFenManager::check_add_pingfen() {
  // Visits one and two only raise the count; the third goes on. The count lives in memory and
  // starts at 0 in every run.
  if (++chuXianLevel_ < kVisitsPerOffer) return false;
  // Started afresh even when the player has already rated, so the stored flag is read at every
  // third visit only.
  chuXianLevel_ = 0;
  if (Settings::getInstance().getBool(kRatedKey)) return false;
  UiLayer::getInstance()->addSUINode(create<PingFenView>());
  return true;
}

}  // namespace sb
