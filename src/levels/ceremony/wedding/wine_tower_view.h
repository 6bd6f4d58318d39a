#pragma once

#include "look/save_face_view.h"

namespace sb {

/// The tower of glasses. It rises into view, fills tier by tier on "hongjiu_anim_play" and sinks away on
/// "hongjiu_remove"; the bottle belongs to the tool bar, which sends both words.
class MUVGAMEJieHunJiuTaView : public SaveFaceView {
 public:
  static constexpr std::string_view kName = "jiuta_view";

  void callback(std::string_view word) override;

 protected:
  void onRun() override;

 private:
  void fillTier(int tier);
  void overflow(int tier);
  void sink();
};

}  // namespace sb
