#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widget/text.h"
#include "shell/singleton.h"

namespace sb {

/// The one typewriter. It reveals a label's text character by character, with the label at opacity 254; then it makes
/// the label opaque and sends "game_duihua_over" to the current screen and to that screen's comic page. It ticks on the
/// running scene, so it goes on while the screen is paused.
class DuiHuaHelp : public Singleton<DuiHuaHelp> {
 public:
  static constexpr std::string_view kSkipButtonName = "skip_sprite";
  static constexpr std::string_view kDoneWord = "game_duihua_over";

  /// Starts typing the label's string. A skip button is put at the corner of the label's parent, as a sibling of that.
  void onRun(Node* text, bool showSkip);
  /// Breaks off, and sends no word.
  void stop();

  /// Splits a text into its UTF-8 sequences.
  static std::vector<std::string> parseUTF8(std::string_view text);

 private:
  void updateStr();
  /// The first `count` characters, or as many as there are.
  std::string subUTF8(std::size_t count) const;

  std::size_t shownCount_ = 0;
  std::vector<std::string> chars_;
  Weak<Text> textNode_;
};

/// Pops a speech box in and types a text of the language table on its label.
void speak(Node* box, Text* label, std::string_view textId, bool showSkip);

}  // namespace sb
