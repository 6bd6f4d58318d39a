#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// A button that its scene file draws once for each language, as the children of one node, tagged with the language
/// numbers. Only the current language's shows; it is pressed by a touch that begins and ends on it.
class TranslatedButton : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  /// Shows the current language's child of that node, and hides the others.
  void addAction(Node* translations);
  virtual void onPressed() = 0;

 private:
  Weak<Node> translations_;
};

}  // namespace sb
