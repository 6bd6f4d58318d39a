#pragma once

#include "shell/language/translated_button.h"
#include "shell/view/sui_view.h"

namespace sb {

/// The speech bubble on the home screen that names the current language and opens the chooser.
class LanguagePaoPaoView : public TranslatedButton {
 private:
  void onRun() override;
  void onPressed() override;
};

/// The list of languages. A choice rebuilds the home screen, and the chooser goes with the old one.
class LanguageView : public SUIView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
  Node* buttonAt(Vec2 point) const;
};

}  // namespace sb
