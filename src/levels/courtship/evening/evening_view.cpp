/*
 * Runs the evening from the opening comic to the proposal under the fireworks. callback() receives
 * the words of the comic, the dialogues and the tool bar and starts what follows each. Between
 * them the player acts on the scene directly: the blindfold is dragged on, the disc is laid, the
 * record player is started and the blindfold is tapped off. The touch methods handle these, and
 * touchEnabled_ with the flags beside it decides which of them is open; the step methods open the
 * next one when its hint appears.
 */
#include "levels/courtship/evening/evening_view.h"

#include "engine/core/random.h"
#include "engine/loader/scene_file.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/staging.h"
#include "toolkit/story/comic_view.h"
#include "toolkit/story/dialogue_view.h"

namespace sb {
namespace {

// The dialogues, by their first and last lines.
constexpr std::string_view kCallForHelp = "1_1";
constexpr std::string_view kSurprise = "2_3";
constexpr std::string_view kProposal = "4_5";

constexpr float kFade = Beach::kFadeSeconds;
constexpr float kHintDelay = 0.5f;
/// The diameter within which the blindfold and the disc snap to their places.
constexpr float kSnap = 50;

constexpr int kCrabStartSteps = 10;
constexpr float kCrabStartStep = 0.1f;

constexpr float kBlindfoldDragScale = 1.2f;
constexpr float kBlindfoldAdmired = 1;
constexpr float kSweepPasses = 1.5f;
constexpr float kLightingZoom = 0.85f;

constexpr const char* kRecordPlayerFile = "l_csb/liushengji.csb";
constexpr float kArmReach = 100;
constexpr float kUntilArmSwings = 1;
constexpr float kArmSwings = 0.5f;
constexpr float kUntilPlayerLeaves = 1;
constexpr float kPlayerLeaves = 1;

/// In fractions of the window.
constexpr Vec2 kInTheSky{0.5f, 0.75f};
constexpr float kUntilProposal = 2.5f;

Action playRecord() {
  return timeline(kRecordPlayerFile, {.range = "bofang", .loop = true});
}

}  // namespace

void MUVGAMECourtshipView::onRun() {
  loadBackground("l_csb/1_bj.csb", ALIGNTYPE::Bottom);
  loadUI("l_csb/1.csb", ALIGNTYPE::Bottom, SCALETYPE::Contain);
  // The bar receives the beach as it is created, so the scene has to be loaded before this line.
  uiView_ = addChild(create<MUVGAMECourtshipUIView>(beach()));
  setUpBeach();
  setUpCouple();
  run(after(kOpeningDelay, [this] { openComic(*this); }));
}

void MUVGAMECourtshipView::setUpBeach() {
  hideNamed(this, {"liushengji_xiao", "liushengji_da", "lajitong", "die_sy"});
  hideNamed(find(this, "liushengji_da"), {"die"});
  hideChildren(find(this, "tianping_root"));
  for (Node* rocket : beach().childrenOf(kRocketRows)) rocket->setVisible(false);
  for (Node* candle : beach().childrenOf(kCandleRows)) {
    // The candle and its flame are hidden separately, so that a candle set in place later appears
    // unlit.
    candle->setVisible(false);
    hideNamed(candle, {"fired"});
  }
  for (Node* crab : beach().childrenOf("pangxie_root")) {
    // Each crab waits between 0 and 0.9 seconds, in steps of 0.1, so that they do not all move in
    // time.
    crab->run(sequence(delay(static_cast<float>(randomBelow(kCrabStartSteps)) * kCrabStartStep),
                       timeline(Beach::kCrabFile, {.range = "anim_1", .loop = true})));
  }
}

void MUVGAMECourtshipView::setUpCouple() {
  hideNamed(this, {"nv", "jingya", "nan", "qiuhun", "zhishou", "shuaiqi", "shuaiqi_shou"});
  // The surprised pose is still hidden but gets its effect now, so it needs no further setup when
  // propose() fades it in.
  for (const std::string_view pose : {"zhengchang", "jingya", "zhan"}) {
    EffectManager::addZhaYan(find(find(this, pose), "biyan"));
  }
}

// A dialogue ends with the same string that opened it, so one constant serves both to open it and
// to recognise its end.
void MUVGAMECourtshipView::callback(std::string_view word) {
  if (word == "manhua_over") {
    openDialogue(*this, kCallForHelp);
  } else if (word == kCallForHelp) {
    uiView_->ShowUI();
    // Tag 1 is the first entry in the bar's list of tools, the tongs.
    uiView_->setCurrentTool(1);
  } else if (word == "yanhua_add") {
    // The name lets bringCouple find this dialogue later and close it, once the blindfold has been
    // put on.
    openDialogue(*this, kSurprise)->setName("chahua");
  } else if (word == kSurprise) {
    offerBlindfold();
  } else if (word == "remove_chahua") {
    bringCouple();
  } else if (word == "dianhuo_add") {
    uiView_->ShowUIEnd();
  } else if (word == "liushengji_da_add") {
    offerDisc();
  } else if (word == kProposal) {
    ParManager::addTongGuanPar();
  }
}

bool MUVGAMECourtshipView::onTouchBegan(const Touch& touch) {
  if (!touchEnabled_) return false;
  const Vec2 point = touch.location;
  if (canTapBlindfold_ && getIsClickNode(find(this, "yanzhao"), point)) {
    takeBlindfoldOff();
  } else if (Node* disc = find(this, "die_sy"); getIsClickNode(disc, point)) {
    beginDrag(disc, touch);
    EffectManager::playShanShuo(onRecordPlayer("die"));
  } else if (canTapPlayer_ && getIsClickNodeCircle(onRecordPlayer("dongxi"), point, kArmReach)) {
    startRecord();
  } else if (Node* blindfold = find(this, "yanzhao_sy"); canDragBlindfold_ && getIsClickNode(blindfold, point)) {
    beginDrag(blindfold, touch, {.scale = kBlindfoldDragScale});
    EffectManager::playShanShuo(find(this, "yanzhao_daishang"));
  }
  // The two taps have been dealt with by now and start no drag, so the touch is kept only when the
  // blindfold or the disc has been picked up.
  return isDragging();
}

void MUVGAMECourtshipView::onTouchMoved(const Touch& touch) {
  if (!isToolInHand()) return;
  const Vec2 point = getDropPoint(touch);
  // Only these two things are dragged here, so whatever is not the blindfold is treated as the
  // disc. A diameter of 50 means that either snaps within 25 of its place.
  if (getDropNode()->getName() == "yanzhao_sy") {
    if (getIsClickNodeCircle(find(this, "yanzhao_daishang"), point, kSnap)) wearBlindfold();
  } else if (getIsClickNodeCircle(onRecordPlayer("die"), point, kSnap)) {
    layDisc();
  }
}

// The blindfold and its place belong to the dialogue insert, which stays for them.
void MUVGAMECourtshipView::offerBlindfold() {
  fadeInFromNothing(find(this, "yanzhao_sy"), kFade);
  // The delay is as long as the fade, so the blindfold is fully visible when it can be dragged and
  // the hint appears.
  run(after(kHintDelay, [this] {
    canDragBlindfold_ = true;
    touchEnabled_ = true;
    HeadManager::addMoveHead(find(this, "yanzhao_sy"), find(this, "yanzhao_daishang"));
  }));
}

void MUVGAMECourtshipView::wearBlindfold() {
  // Touches on the scene stay off while the couple arrives and the bar's tools are used; offerDisc
  // turns them on again.
  touchEnabled_ = false;
  HeadManager::removeMoveHead();
  Node* worn = find(this, "yanzhao_daishang");
  stopBlinking(worn);
  ParManager::addWanChengXiaoParticle(worn, true);
  // The worn blindfold takes over from the dragged one, so the original must not come back.
  consumeDrop(Original::StaysHidden);
  // Takes the same way as the words from other views, so that callback() shows the whole order of
  // the evening.
  callback("remove_chahua");
}

void MUVGAMECourtshipView::bringCouple() {
  const auto closeInsert = [this] { find<BaseView>(this, "chahua")->callback("remove"); };
  const auto sweep = [this] {
    changeView(*this, [this] {
      for (const std::string_view person : {"nv", "nan"}) find(this, person)->setVisible(true);
    });
    // Drawing back to 0.85 of the fitted size makes more of the beach visible for the lighting.
    beach().zoomTo(kLightingZoom);
  };
  // The insert holds the worn blindfold, so it stays open for a second. It is closed at 1 s, the
  // change of view starts at 1.5 s when it has had time to fade, and the bar comes at 3 s.
  run(sequence(after(kBlindfoldAdmired, closeInsert), after(kFade, sweep),
               after(kSweepPasses, [this] { uiView_->ShowUIEnd(); })));
}

void MUVGAMECourtshipView::offerDisc() {
  EffectManager::addToolEffect(find(this, "die_sy"));
  run(after(kHintDelay, [this] {
    touchEnabled_ = true;
    HeadManager::addMoveHead(find(this, "die_sy"), onRecordPlayer("die"));
  }));
}

void MUVGAMECourtshipView::layDisc() {
  consumeDrop(Original::StaysHidden);
  Node* disc = onRecordPlayer("die");
  stopBlinking(disc);
  ParManager::addWanChengParticle(disc, true);
  // touchEnabled_ stays on, because the next thing to do is a tap on the player.
  canTapPlayer_ = true;
  HeadManager::addClickHead(onRecordPlayer("dongxi"));
}

void MUVGAMECourtshipView::startRecord() {
  // Cleared at once, so that further taps cannot start the sequence again while it runs.
  canTapPlayer_ = false;
  sounds().playEffect("jiantou.mp3");
  HeadManager::removeClickHead();

  const auto swingArm = [](Node& player) { player.run(timeline(kRecordPlayerFile, {.range = "start"})); };
  const auto playMusic = [](Node& player) {
    sounds().stopBgSound();
    sounds().playBgSound("sound/Velmora/bg_langman.mp3");
    player.run(playRecord());
  };
  const Node* small = find(this, "liushengji_xiao");
  // The large player ends at the position and scale of the small one, so settleRecordPlayer can
  // exchange them without a visible jump. Both need the same parent for the copied position to
  // mean the same place.
  const Action stepAside = spawn(moveTo(kPlayerLeaves, small->getPosition()).eased(easeInOut(6)),
                                 scaleTo(kPlayerLeaves, small->getScale().x));
  // The arm swings at 1 s, the music starts at 1.5 s, the player begins to move aside at 2.5 s and
  // the exchange comes at 3.5 s.
  find(this, "liushengji_da")
      ->run(sequence(delay(kUntilArmSwings), call(swingArm), delay(kArmSwings), call(playMusic),
                     after(kUntilPlayerLeaves, [] { sounds().playAddTool(); }), stepAside,
                     call([this] { settleRecordPlayer(); })));
}

void MUVGAMECourtshipView::settleRecordPlayer() {
  hideNamed(this, {"liushengji_da"});
  Node* small = find(this, "liushengji_xiao");
  small->setVisible(true);
  // The small player needs its own looping animation, as the one on the large player is now hidden
  // with it.
  small->run(playRecord());
  ParManager::addNodeParticle("Velmora/particle_fei.plist", find(small, "yinfu_par"));
  // Only now can the blindfold be tapped, so the fireworks cannot begin before the music plays.
  canTapBlindfold_ = true;
  HeadManager::addClickHead(find(this, "yanzhao"));
}

void MUVGAMECourtshipView::takeBlindfoldOff() {
  canTapBlindfold_ = false;
  HeadManager::removeClickHead();
  Node* blindfold = find(this, "yanzhao");
  blindfold->run(fadeOut(kFade));
  ParManager::addWanChengParticle(blindfold, true);
  fangyanhua();
  // The fuses burn on the rockets as children of this name and end as the fireworks go up.
  for (const Node* rocket : beach().childrenOf(kRocketRows)) finishParticles(rocket->getChildByName(Beach::kFuseName));
  propose();
}

// They go on, with their sound, until the level is left.
void MUVGAMECourtshipView::fangyanhua() {
  sounds().playLoopEffect("Velmora/yanhua.mp3");
  Node* sky = find(this, "yanhua_par");
  // Set in window coordinates, because the scene is zoomed and its own would shift with it. A
  // window of 1000 by 800 puts the fireworks at 500, 600.
  sky->setWorldPosition(windowSize().at(kInTheSky));
  for (const char* file : {"Velmora/yanhua1.plist", "Velmora/yanhua2.plist"}) {
    ParManager::addNodeParticle(file, sky);
  }
}

// He kneels, and a moment later she sees it.
void MUVGAMECourtshipView::propose() {
  fadeInFromNothing(find(this, "qiuhun"), kFade);
  // The standing pose fades out while the kneeling one fades in over the same half second, so he
  // seems to change from one to the other.
  find(this, "zhan")->run(fadeOut(kFade));
  const auto surpriseHer = [this] {
    find(this, "zhengchang")->run(fadeOut(kFade));
    fadeInFromNothing(find(this, "jingya"), kFade);
  };
  // The two delays run side by side. Her change starts at 0.5 s and is done at 1 s, which leaves
  // 1.5 s to look at the scene before the dialogue opens at 2.5 s.
  run(after(kFade, surpriseHer));
  run(after(kUntilProposal, [this] { openDialogue(*this, kProposal); }));
}

}  // namespace sb
