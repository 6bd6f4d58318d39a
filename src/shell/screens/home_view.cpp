/*
 * Builds the title screen and plays its opening as a chain of timed steps. onRun lays everything
 * out and hides what enters later; addAnimate then makes the pen and starts the frame updates,
 * which fill the title while sparkles follow its edge. When the title is full, update stops itself
 * and sends in the couple, the start button and the balloon. The opacity of the start button
 * doubles as its lock: a tap counts once the entrance has set it to kReadyOpacity, and then leads
 * through onStart to the next scene.
 */
#include "shell/screens/home_view.h"

#include <cmath>

#include "shell/ads/privacy_button.h"
#include "shell/ads/rate_button.h"
#include "shell/ads/service_page.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/hooks.h"
#include "shell/language/language_chooser.h"
#include "shell/language/language_manager.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

struct Figure {
  std::string_view name;
  // The length of half a breath: growing takes this long, and shrinking takes as long again.
  float breathSeconds;
  /// -1 comes from the left, 1 from the right.
  float side;
  /// Counted from when the title is full.
  float entersAfter;
};

constexpr Figure kCouple[] = {
    {.name = "ren1", .breathSeconds = 1.1f, .side = -1, .entersAfter = 0.75f},
    {.name = "ren2", .breathSeconds = 1.2f, .side = 1, .entersAfter = 0.5f},
};
constexpr Vec2 kCoupleShift{50, 0};
constexpr float kBreath = 1.02f;

constexpr float kFullTitle = 100;
constexpr std::string_view kNoticeName = "fcm";

}  // namespace

void HomeView::onRun() {
  loadBackground("l_csb/kaichang_bj.csb");
  Node* content = loadUI("l_csb/kaichang.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
  addServiceButtons();
  ParManager::addParticle("particle_ditu.plist", windowCenter());
  run(after(1, [this] { addAnimate(); }));

  startButton_ = find(content, "kaishi");
  startButton_->setVisible(false);
  // Locks the button as well as dimming it, since onTouchBegan compares this opacity with
  // kReadyOpacity.
  startButton_->setOpacity(kBusyOpacity);
  title_ = find<ProgressBar>(content, "biaoti");
  title_->setPercent(0);
  for (const Figure& figure : kCouple) {
    Node* node = find(content, figure.name);
    node->shift(kCoupleShift);
    // The two factors multiply to 1, so the size does not creep however long the loop runs.
    node->run(repeatForever(scaleBy(figure.breathSeconds, kBreath), scaleBy(figure.breathSeconds, 1 / kBreath)));
    node->setVisible(false);
  }
  find(this, "qiqiu")->setVisible(false);
  addPlayTimeNotice();
}

void HomeView::addServiceButtons() {
  addChild(create<KeFuBtnView>())->shift({0, -std::trunc(unsafeTopStrip())});
  addChild(buildView(hooks().homeMoreGames));
  addChild(create<YinSiZhengCeShuPingView>());
  addChild(create<RateUsView>());
  addChild(create<LanguagePaoPaoView>());
}

void HomeView::addPlayTimeNotice() {
  constexpr float kScale = 1.4f;
  constexpr float kTopMargin = 50;
  Sprite* notice = addChild(make<Sprite>(LanguageManager::getInstance()->isChinese() ? "fcm.png" : "fcm_en.png"));
  notice->setName(kNoticeName);
  notice->setScale(ScreenManager::getScreenSmallScale() * kScale);
  const Size window = windowSize();
  // A portrait window gives up the unsafe strip at its top; in a landscape one the notice is
  // measured from the window's edge.
  const float top = window.height - (window.height > window.width ? std::trunc(unsafeTopStrip()) : 0);
  notice->setPosition({window.width / 2, top - kTopMargin - notice->getContentSize().height / 2 * kScale});
}

void HomeView::addAnimate() {
  pen_ = getUINode()->addChild(make<Node>());
  pen_->setName("node_par");
  // Filling starts three seconds after onRun: one second passes before addAnimate and two more
  // here.
  run(after(2, [this] {
    scheduleUpdate();
    sounds().playEffect("biaoti.mp3");
    // Placed first, or the first sparkles would fly from the screen's corner.
    movePenToFillEdge();
    penSparkles_ = ParManager::addNodeParticle("particle/kaichang/particle_bt.plist", pen_, 0, 0);
    penSparkles_->setName("par");
  }));
}

void HomeView::update(float /*seconds*/) {
  // The step ignores the elapsed time, so the fill takes a hundred frames and lasts longer at a
  // lower frame rate.
  title_->setPercent(title_->getPercent() + 1);
  movePenToFillEdge();
  if (title_->getPercent() < kFullTitle) return;
  // Stops the updates before the entrances begin, or the next frame would start them all again.
  unscheduleUpdate();
  bringInCoupleAndButton();
  finishTitle();
}

void HomeView::movePenToFillEdge() {
  // The edge as a fraction of the title's length, counted from its middle: 75 percent gives 0.25,
  // so on a level title 400 wide the pen stands 100 to the right of the title's position. This
  // relies on that position being the middle.
  const float fromMiddle = title_->getPercent() / kFullTitle - 0.5f;
  // A title that is turned runs down the screen.
  const Vec2 offset = title_->getRotation() == 0 ? Vec2{fromMiddle, 0} : Vec2{0, -fromMiddle};
  pen_->setRotation(title_->getRotation());
  pen_->setPosition(title_->getPosition() + title_->getContentSize().at(offset));
}

void HomeView::bringInCoupleAndButton() {
  const Size offstage = windowInDesignPoints();
  // Lifted by one window height while still hidden, then moved down by the same amount, so it
  // lands where the layout put it. It can be tapped about three seconds from here: two of waiting
  // and one of falling.
  startButton_->shift({0, offstage.height});
  startButton_->run(sequence(delay(2), show(), moveBy(1, {0, -offstage.height}).eased(backOut()),
                             call([](Node& button) { button.setOpacity(kReadyOpacity); })));

  for (const Figure& figure : kCouple) {
    Node* node = find(getUINode(), figure.name);
    // The same vector leads out and back, so the figure ends where onRun placed it. With side -1
    // and a width of 640 it is set 640 to the left and slides 640 to the right.
    const Vec2 wayOut{figure.side * offstage.width, 0};
    node->shift(wayOut);
    node->setVisible(true);
    node->run(
        sequence(after(figure.entersAfter, [] { sounds().playAddTool(); }), moveBy(0.75f, -wayOut).eased(easeOut(4))));
  }

  sounds().playEffect("anniutanru.mp3");
  // Runs alongside the drop without disturbing it, because this one changes the scale and the drop
  // changes the position.
  startButton_->run(repeatForever(scaleTo(0.75f, 1), scaleTo(0.75f, 1.04f)));
  sounds().playEffect("chuxian.mp3");
}

void HomeView::finishTitle() {
  ParManager::letDieOut(penSparkles_);
  ParManager::addNodeParticle("particle/kaichang/particle_timu.plist", title_)->setScale({1, 1.5f});
  title_->run(repeatForever(scaleTo(0.3f, 1.02f), scaleTo(0.3f, 0.98f), delay(1.5f)));

  Node* balloon = find(this, "qiqiu");
  balloon->setVisible(true);
  // Made transparent before the fade, or the balloon would show at full strength first.
  balloon->setOpacity(0);
  balloon->run(fadeIn(0.5f));
}

bool HomeView::onTouchBegan(const Touch& touch) {
  // Forgets the button of an earlier touch, so a touch refused below leaves nothing for
  // onTouchEnded to act on.
  setClickNode(nullptr);
  // The notice is tested before the button and needs no unlocking, so it answers during the
  // opening too.
  if (getIsClickNode(getChildByName(kNoticeName), touch.location)) {
    SDKManager::getInstance()->ShowZfcmJiSuan();
    return false;
  }
  if (!getIsClickNode(startButton_, touch.location) || startButton_->getOpacity() != kReadyOpacity) return false;
  setClickNode(startButton_);
  return true;
}

void HomeView::onTouchEnded(const Touch& /*touch*/) {
  // A second finger that was already on the button must not start again.
  if (getClickNode() && isTouchEnabled()) onStart();
}

void HomeView::onStart() {
  clearEvent(true);
  sounds().playEffect("i love you nan.mp3");
  sounds().playEffect("i love you nv.mp3");
  ParManager::addParticle("kaichang/particle_kaishi.plist", startButton_);
  EffectManager::playToFlatToInit(startButton_);
  // The wait is an action of the button, so the scene changes only if the button keeps running its
  // actions for these 1.5 seconds.
  startButton_->run(after(1.5f, [] { ScreenManager::getInstance()->changeScene(CURRENTSCENE::Invitation, true); }));
}

}  // namespace sb
