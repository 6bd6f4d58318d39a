#pragma once

#include "look/save_face_view.h"

namespace sb {

class MUVGAMEShouPengHuaListView;
class MUVGAMEShouPengHuaUIView;

/// The bouquet level: three layers of flowers are set, trimmed, bound with wire, wrapped and decorated. It keeps
/// count of the flowers, and leads from one step to the next as its tool bar and its list report.
class MUVGAMEShouPengHuaView : public SaveFaceView {
 public:
  static constexpr int kSlotsInLayer = 5;
  /// The word of the swipe that winds the wire.
  static constexpr std::string_view kWireWound = "tiesi_huadong_over";

  void callback(std::string_view word) override;

  MUVGAMEShouPengHuaListView* getListView() const;

  /// The picture number of the flower for that slot, from 1, of the layer being filled; 0 if it has no such slot.
  int getFlower(int slot) const;
  /// The slot's node, or null.
  Node* findSlot(int slot) const;
  void countFlower() { ++placedCount_; }
  /// If the layer is full, goes on to the next one, or to the scissors after the last.
  void checkLayer();

 protected:
  void onRun() override;

 private:
  void hideLaterStages();
  void bindStems();
  void confirmChoice();

  int layerIndex_ = 0;
  int placedCount_ = 0;
  Weak<MUVGAMEShouPengHuaUIView> uiView_;
  Weak<MUVGAMEShouPengHuaListView> listView_;
};

}  // namespace sb
