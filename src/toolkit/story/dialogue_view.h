#pragma once

#include <string>
#include <string_view>

#include "engine/widget/text.h"
#include "shell/view/base_view.h"

namespace sb {

/// A dialogue insert: the level dims and pauses while the couple speak some of the story's lines, each closed by a
/// tap. It is started with a word such as "4_5", its first and last line, and sends that word to its parent at the end.
class ChaHuaView : public BaseView {
 public:
  /// A start word, or "remove" for the insert that ends on line 3, which stays for the blindfold to be put on.
  void callback(std::string_view word) override;
  bool onTouchBegan(const Touch& touch) override;

 protected:
  void onRun() override;

 private:
  void start(std::string_view word);
  void showDialog(int line);
  void showSpeaker(int tag);
  void closeLine(Node& label);
  void goOn();
  void finish(bool stays);
  void fadeAway();
  Text* findLine(int line) const;
  Node* getSkipButton() const;

  int currentLine_ = 0;
  int lastLine_ = 0;
  bool finished_ = false;
  std::string shuoMing_;
};

/// Adds an insert to the level and starts it.
ChaHuaView* openDialogue(BaseView& level, std::string_view startWord);

}  // namespace sb
