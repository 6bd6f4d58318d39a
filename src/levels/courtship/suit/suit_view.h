#pragma once

#include <string_view>

#include "engine/widget/progress_bar.h"
#include "levels/courtship/suit/making_view.h"
#include "levels/courtship/suit/tool_bar.h"
#include "look/save_face_view.h"
#include "toolkit/gesture/dot_to_dot.h"

namespace sb {

/// The tailor's shop, where the groom's suit is made from scratch. This is the hub between the tool bar, the cloth
/// choice, the work table and the needle popup; the measuring (measuring.cpp) and the seams (seams.cpp) are its own.
class MUVGAMEXiFuView : public SaveFaceView {
 public:
  void callback(std::string_view word) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

  MUVGAMEXiFuUIView& getToolBar() const { return *toolBar_; }
  /// Null before the cloth is cut open and after the ironing.
  MUVGAMEXiFuZhiZuoView* getMakingView() const;
  /// The chalk figure with that number, from 1; null if there is none.
  DrawPointToPointWithThing* getLineView(int number) const;
  /// Shows or hides the fitting room with the groom in it.
  void setRoomVisible(bool visible);

 protected:
  void onRun() override;

 private:
  void closeLine();
  void startNextLine();
  void dressGroom();

  // Measuring
  void startMeasuring();
  void head_move_tishi();
  void placeTape();
  /// Brings the band's free end to that height in the tape's space.
  void pullBandTo(float y);
  void restBand();
  void play_celiang();
  /// Starts the band rolling back, and answers how long to wait for it.
  float chizi_turn0();
  void nextMeasurement();
  Node* getPlace() const;

  // Sewing
  void bringOutMachine();
  void threadMachine();
  void bringSeamUnderNeedle();
  void sewSeam();
  void runMachine();
  void putMachineAway();
  Node* getMachine() const;
  Node* getSuit() const;

  /// Seams started so far.
  int seamCount_ = 0;
  /// The chalking is done, so a closed line means a cut.
  bool cutPhase_ = false;
  /// Measurements done so far.
  int measureIndex_ = 0;
  bool tapeDragEnabled_ = false;
  bool tapePullEnabled_ = false;
  bool measureTouchEnabled_ = false;
  Weak<MUVGAMEXiFuUIView> toolBar_;
  Weak<Node> tape_;
  Weak<ProgressBar> band_;
};

}  // namespace sb
