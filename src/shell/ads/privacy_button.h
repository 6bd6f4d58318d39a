#pragma once

#include "shell/language/translated_button.h"

namespace sb {

/// The button at the foot of the home screen that opens the privacy policy.
class YinSiZhengCeShuPingView : public TranslatedButton {
 private:
  void onRun() override;
  void onPressed() override;
};

}  // namespace sb
