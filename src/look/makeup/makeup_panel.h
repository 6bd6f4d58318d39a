#pragma once

#include "look/brush_panel.h"
#include "look/makeup/makeup_list.h"
#include "toolkit/level/checklist.h"

namespace sb {

/// The vanity table: five brushes, five accessories and an eraser. Each tool but the eraser opens its list, and the
/// panel keeps count of the parts that have been painted or chosen.
class MUVGAMEHuaZhuangToolView : public BrushPanel {
 public:
  /// The brush of that part hops until something else is touched.
  void inviteToPaint(MUVGAMEHuaZhuang_LIST part);
  void markUsed(MUVGAMEHuaZhuang_LIST part);
  /// Has the level show its OK button, the first time that every part has been used.
  void onDecodeEnd();

 protected:
  void onRun() override;
  void onExit() override;
  void onToolClick(const Touch& touch) override;
  bool onToolDropBegan(const Touch& touch) override;
  void onToolDropMoved(const Touch& touch) override;
  void onToolDropEnded(const Touch& touch) override;

 private:
  static constexpr int kPartCount = 10;

  void toggleListOf(std::string_view tool);
  void paint(std::string_view tool, const Touch& touch);
  void erase(const Touch& touch);

  Checklist<int, kPartCount> usedParts_;
};

}  // namespace sb
