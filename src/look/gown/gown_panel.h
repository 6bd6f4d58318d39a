#pragma once

#include <string>

#include "look/brush_panel.h"
#include "look/gown/gown_list.h"
#include "look/part_pictures.h"
#include "toolkit/level/checklist.h"

namespace sb {

enum class GownStep { Bodice, Skirt, Veil, Decoration, Pattern, Colour, Count };

/// The gown level's tools: the spray and the pattern brush, which paint, and the veil and the decoration, which only
/// open their lists. It keeps track of the level's steps, and wipes its paint off the pictures when it leaves.
class MUVGAMEHunShaToolView : public BrushPanel {
 public:
  /// The step is done, and that style is what the spray colours from now on.
  void takeBodice(int style);
  void takeSkirt(int style);
  void finishStep(GownStep step);

 protected:
  void onRun() override;
  void onExit() override;
  void onToolClick(const Touch& touch) override;
  bool onToolDropBegan(const Touch& touch) override;
  void onToolDropMoved(const Touch& touch) override;
  void onToolDropEnded(const Touch& touch) override;

 private:
  /// Shows the list's OK button the first time that every step is done.
  void onDecodeEnd();
  void spray(Vec2 tip);
  void embroider(Vec2 tip);
  MUVGAMEHunShaListView& list() const;

  std::string shangYiBase_ = bodicePicture(1);
  std::string xiaYiBase_ = skirtPicture(1);
  Checklist<GownStep, static_cast<std::size_t>(GownStep::Count)> usedParts_;
};

}  // namespace sb
