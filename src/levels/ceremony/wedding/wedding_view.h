#pragma once

#include "levels/ceremony/wedding/ring_list_view.h"
#include "levels/ceremony/wedding/wedding_tool_bar.h"
#include "look/save_face_view.h"

namespace sb {

/// The wedding: her ring, his ring, the kiss, the wine tower and the bouquet toss, in a hall that shows all that the
/// player has made. It opens the view of each step in turn, and they report back with event words.
class MUVGAMEJieHunView : public SaveFaceView {
 public:
  MUVGAMEJieHunListView* getListView() const { return listView_; }
  MUVGAMEJieHunUIView* getToolBar() const { return uiView_; }

  void callback(std::string_view word) override;
  bool onTouchBegan(const Touch& touch) override;

 protected:
  void onRun() override;

 private:
  enum class Room { Hall, Rings, Wine };

  void setTheHall();
  void showRoom(Room room);
  /// Adds the view of a step under that name.
  void openStep(const Ref<BaseView>& step, std::string_view name);

  void startBridesRing();
  void startGroomsRing();
  void startKiss();
  void startWineTower();
  void startBouquet();
  void startToss();

  void showBouquet();
  void offerBouquet();
  void throwBouquet();

  Weak<MUVGAMEJieHunUIView> uiView_;
  Weak<MUVGAMEJieHunListView> listView_;
  /// A tap on the bouquet throws it.
  bool bouquetArmed_ = false;
};

}  // namespace sb
