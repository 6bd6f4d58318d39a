#pragma once

#include "shell/view/base_view.h"

namespace sb {

/// Shows the logo and asks the phone for its splash ad. The end of that ad leads on to the home screen.
class LogoView : public BaseView {
 private:
  void onRun() override;
  void addPicture(std::string_view picture, float scale);
};

}  // namespace sb
