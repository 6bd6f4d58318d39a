/*
 * Opens the list of languages from the bubble and turns a pressed entry into a new language and a
 * fresh home screen.
 */
#include "shell/language/language_chooser.h"

#include "shell/language/language_manager.h"
#include "shell/layers/ui_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

void choose(LANGUAGE_TYPE language) {
  sounds().playClickToolDouDou();
  // Comes before the change of screen, because views read their texts only while they are built.
  LanguageManager::getInstance()->setCurrentLanguage(language);
  ScreenManager::getInstance()->changeScene(CURRENTSCENE::Home, true);
}

}  // namespace

void LanguagePaoPaoView::onRun() {
  loadUI("language/language_paopao_shu.csb", ALIGNTYPE::BottomRight, SCALETYPE::Contain, kPanelDesignSize);
  addAction(find(getUINode(), "paopao"));
}

void LanguagePaoPaoView::onPressed() {
  UiLayer::getInstance()->addChild(create<LanguageView>());
}

void LanguageView::onRun() {
  addGrayLayer();
  loadUI("language/language.csb", ALIGNTYPE::Center, SCALETYPE::Contain, kPanelDesignSize);
}

// The close button goes first, then the direct children named "language"; null when the point hits
// none.
Node* LanguageView::buttonAt(Vec2 point) const {
  if (Node* close = find(this, "close"); getIsClickNode(close, point)) return close;
  for (const Ref<Node>& entry : getUINode()->getChildren()) {
    if (entry->getName() == "language" && getIsClickNode(entry, point)) return entry;
  }
  return nullptr;
}

bool LanguageView::onTouchBegan(const Touch& touch) {
  setClickNode(buttonAt(touch.location));
  // Takes the touch even when it hits no button.
  return true;
}

void LanguageView::onTouchEnded(const Touch& /*touch*/) {
  const Node* button = getClickNode();
  if (!button) return;
  if (button->getName() == "close") {
    removeFromParent();
  } else {
    // An entry's tag is its language number: tag 2 chooses English.
    choose(LANGUAGE_TYPE{button->getTag()});
  }
}

}  // namespace sb
