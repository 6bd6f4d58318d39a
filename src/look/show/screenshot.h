#pragma once

#include "engine/widget/render_texture.h"
#include "shell/singleton.h"

namespace sb {

/// Owns the one picture into which the screen is captured, and hands it to the phone's gallery.
class PrintScreenManager : public Singleton<PrintScreenManager> {
 public:
  /// Captures the screen and its popups, but neither the button bar nor the effect layer.
  Ref<RenderTexture> printScreen();
  /// Writes the capture, once, to the file that the phone names, and then tells the phone. If it cannot be written
  /// the phone hears nothing, and the next call tries again.
  void savePrintScreen();

 private:
  bool writeFile() const;

  Ref<RenderTexture> renderTexture_;
  bool isSaved_ = false;
};

}  // namespace sb
