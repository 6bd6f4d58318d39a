#pragma once

#include "levels/ceremony/wedding/ring_list_view.h"
#include "look/save_face_view.h"
#include "shell/effects/effect_manager.h"

namespace sb {

/// The close-up of one ring: a hand holds out the box while the player chooses, and on "play_jiezhi" the ring is
/// slipped on. The bride's and the groom's view mirror each other.
class RingView : public SaveFaceView {
 public:
  /// What differs between the two.
  struct Staging {
    const char* file;
    MUVGAMEJieHun_LIST rings;
    /// The giver comes from the other side.
    ENTER_DIRECTOR receiverSide;
    /// From the ring's place on the finger to where it starts.
    Vec2 ringOffset;
    std::string_view firstVoice;
    std::string_view secondVoice;
    std::string_view doneWord;
  };

  void callback(std::string_view word) override;

 protected:
  explicit RingView(const Staging& staging) : staging_(staging) {}

  void onRun() override;

 private:
  /// The move that takes the open hand off the giver's side of the window.
  Vec2 wayOut() const;
  void openBox();
  void exchange();

  Staging staging_;
};

/// He gives her the ring.
class MUVGAMEJieHunJieZhiNvView : public RingView {
 public:
  MUVGAMEJieHunJieZhiNvView();
};

/// She gives him the ring.
class MUVGAMEJieHunJieZhiNanView : public RingView {
 public:
  MUVGAMEJieHunJieZhiNanView();
};

}  // namespace sb
