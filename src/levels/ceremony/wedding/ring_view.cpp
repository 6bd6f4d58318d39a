/*
 * Plays the close-up of a ring in two parts, with the player's choice between them. onRun slides
 * in the hand with the box and then openBox offers the rings; "play_jiezhi" sends both away and
 * starts exchange. Parts are moved off their places in the layout and travel back by the opposite
 * amount, so the layout fixes where they end. One class serves both views, and the Staging given
 * by each constructor sets sides, offset, voices and the final word.
 */
#include "levels/ceremony/wedding/ring_view.h"

#include "levels/ceremony/wedding/wedding_view.h"
#include "look/part_pictures.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr std::string_view kHerVoice = "i love you nv.mp3";
constexpr std::string_view kHisVoice = "i love you nan.mp3";

constexpr float kEaseRate = 5;
constexpr float kSlideSeconds = 0.75f;
constexpr float kFullTurn = 360;

// The exchange
constexpr float kEnterSeconds = 0.5f;
constexpr float kSlipSeconds = 1.5f;
constexpr float kUntilFirstVoice = 3;
constexpr float kUntilAnswer = 1;
// Counted from the start of exchange, so it must outlast the voices, which start at 3 s and 4 s.
constexpr float kExchangeSeconds = 5;

}  // namespace

MUVGAMEJieHunJieZhiNvView::MUVGAMEJieHunJieZhiNvView()
    : RingView({.file = "l_csb/5_jiezhi.csb",
                .rings = MUVGAMEJieHun_LIST::Bride,
                .receiverSide = ENTER_DIRECTOR::Right,
                .ringOffset = {-400, 0},
                .firstVoice = kHerVoice,
                .secondVoice = kHisVoice,
                .doneWord = "jiezhi_nv_over"}) {}

MUVGAMEJieHunJieZhiNanView::MUVGAMEJieHunJieZhiNanView()
    : RingView({.file = "l_csb/5_jiezhi2.csb",
                .rings = MUVGAMEJieHun_LIST::Groom,
                .receiverSide = ENTER_DIRECTOR::Left,
                .ringOffset = {400, 126},
                .firstVoice = kHisVoice,
                .secondVoice = kHerVoice,
                .doneWord = "jiezhi_nan_over"}) {}

Vec2 RingView::wayOut() const {
  // A whole design width, towards the giver's side: with the receiver on the right, the hand
  // leaves to the left.
  return {staging_.receiverSide == ENTER_DIRECTOR::Right ? -kDesignSize.width : kDesignSize.width, 0};
}

void RingView::onRun() {
  loadUI(staging_.file, ALIGNTYPE::Center, SCALETYPE::FitWidth);
  // His sleeve is of the cloth that he wears in the hall.
  for (const std::string_view hand : {"shouzhang", "shou1", "shou2"}) {
    paintPart(find(getPart(hand), "sleeve"), "wedding/sleeve_", playThrough().get_gk2_nan_buliao_yanse());
  }
  hideNamed(this, {"shou2", "jiezhi", "shou1"});
  // Nothing is seen of the box until openBox lets it grow.
  getPart("jiezhihe")->setScale(0);
  // Starts outside the window; the slide by -wayOut() below ends exactly where the layout has the
  // hand.
  getPart("shouzhang")->shift(wayOut());

  const auto holdOutHand = [this] {
    sounds().playAddTool();
    getPart("shouzhang")->run(moveBy(kSlideSeconds, -wayOut()).eased(easeOut(kEaseRate)));
  };
  run(sequence(call(holdOutHand), after(kSlideSeconds, [this] { openBox(); })));
}

void RingView::openBox() {
  Node* box = getPart("jiezhihe");
  EffectManager::playBySmallToBig(box);
  // One full turn in the time of the pop, so the box is upright when it has grown.
  box->run(rotateBy(EffectManager::kPopSeconds, kFullTurn));
  parentView<MUVGAMEJieHunView>()->getListView()->addList(staging_.rings);
}

void RingView::callback(std::string_view word) {
  if (word != "play_jiezhi") return;
  for (const std::string_view name : {"shouzhang", "jiezhihe"}) {
    getPart(name)->run(moveBy(kSlideSeconds, wayOut()).eased(easeIn(kEaseRate)));
  }
  sounds().playAddTool();
  run(after(kSlideSeconds, [this] { exchange(); }));
}

void RingView::exchange() {
  sounds().playAddTool();
  // The receiver's hand takes 0.5 s to come in, and slipOn waits as long before it moves anything.
  EffectManager::EnterRole(getPart("shou2"), staging_.receiverSide, kEnterSeconds);

  const Vec2 offset = staging_.ringOffset;
  const auto slipOn = [&](std::string_view name, Action then) {
    Node* node = showPart(getPart(name));
    // The groom's ring, with an offset of {400, 126}, starts that far from its place and moves by
    // {-400, -126}, which puts it on the finger.
    node->shift(offset);
    node->run(sequence(delay(kEnterSeconds), moveBy(kSlipSeconds, -offset).eased(easeOut(kEaseRate)), std::move(then)));
  };
  // The giver's hand and the ring travel together until 2 s. Then the hand draws back the way it
  // came and fades, while the ring stays and sparkles.
  slipOn("shou1", spawn(moveBy(kSlideSeconds, offset), fadeOut(kSlideSeconds)));
  slipOn("jiezhi", call([](Node& ring) { ParManager::addWanChengXiaoParticle(&ring, true); }));

  // The second delay starts after the first voice, so the answer comes at 4 s. The final word runs
  // on its own clock and goes out at 5 s.
  run(sequence(after(kUntilFirstVoice, [this] { sounds().playEffect(staging_.firstVoice); }),
               after(kUntilAnswer, [this] { sounds().playEffect(staging_.secondVoice); })));
  run(after(kExchangeSeconds, [this] { tellParent(staging_.doneWord); }));
}

}  // namespace sb
