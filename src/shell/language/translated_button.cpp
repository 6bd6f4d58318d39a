/*
 * Picks the picture to show by its tag and turns a full press into onPressed. A subclass calls
 * addAction before the first touch, which searches the node kept there.
 */
#include "shell/language/translated_button.h"

#include "shell/language/language_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {

void TranslatedButton::addAction(Node* translations) {
  translations_ = translations;
  const LANGUAGE_TYPE language = LanguageManager::getInstance()->getCurrentLanguage();
  for (const Ref<Node>& button : translations->getChildren()) {
    // With French current, only the child tagged 9 stays visible.
    button->setVisible(LANGUAGE_TYPE{button->getTag()} == language);
  }
}

bool TranslatedButton::onTouchBegan(const Touch& touch) {
  setClickNode(childAt(translations_, touch.location));
  return getClickNode() != nullptr;
}

void TranslatedButton::onTouchEnded(const Touch& touch) {
  if (!getIsClickNode(getClickNode(), touch.location)) return;
  sounds().playClickToolDouDou();
  onPressed();
}

}  // namespace sb
