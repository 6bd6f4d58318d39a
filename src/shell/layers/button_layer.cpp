/*
 * Builds the button bar once, then moves, shows and hides its parts. The main menu stands at
 * foldHome_, so its items' places count from the settings button; the next button has a menu of
 * its own. The settings button swings the others out and in through fold, a drag slides everything
 * sideways through slideAside, and changeScene resets both for a new screen. The visibility of
 * setOffItem_ doubles as the sign that the bar is out.
 */
#include "shell/layers/button_layer.h"

#include <cmath>

#include "engine/action/actions.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/hooks.h"
#include "shell/layers/ui_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

// In design points.
constexpr float kItemMargin = 10;
constexpr float kLeftIndent = 15;
constexpr float kSlideDistance = 200;

constexpr float kMoveSeconds = 0.3f;
constexpr float kStraightenSeconds = 0.1f;
constexpr float kTilt = 60;
constexpr float kSecondsBetweenAds = 35;

/// The buttons grow as the window's shape departs from the design's, where a fitted screen leaves room for them.
float barScale() {
  const float windowAspect = windowSize().height / windowSize().width;
  // An aspect that differs from the design's by 0.2, either way, gives 1 + 0.2 / 2 = 1.1.
  return 1 + std::abs(windowAspect - kDesignSize.height / kDesignSize.width) / 2;
}

/// From a corner of the window to the centre of an item that sits in it.
Vec2 cornerOffset(const Node& item) {
  // The margin is scaled with the item: a width of 100 at scale 1.5 gives (50 + 10) * 1.5 = 90.
  return (item.getContentSize().center() + kItemMargin) * item.getScale();
}

// Both sequences take 0.3 s, so one button vanishes as the other appears.
void swapSettingsButton(Node& leaving, Node& coming) {
  leaving.run(sequence(rotateTo(kMoveSeconds / 2, kTilt), rotateTo(kMoveSeconds / 2, 0), hide()));
  coming.run(sequence(delay(kMoveSeconds), show()));
}

// Stopping the old actions also drops a hide still waiting at the end of a fold-in, which would
// take away a button just folded out.
void restart(Node& node, Action action) {
  node.stopAllActions();
  node.run(std::move(action));
}

// Some levels lead straight on: Bouquet to Makeup, Makeup to DressUp, and only DressUp back to the
// map.
CURRENTSCENE sceneAfter(CURRENTSCENE scene) {
  switch (scene) {
    case CURRENTSCENE::Suit:
      return CURRENTSCENE::Gown;
    case CURRENTSCENE::Bouquet:
      return CURRENTSCENE::Makeup;
    case CURRENTSCENE::Makeup:
      return CURRENTSCENE::DressUp;
    default:
      return CURRENTSCENE::Map;
  }
}

void leaveFor(CURRENTSCENE scene) {
  sounds().playClickTool();
  ScreenManager::getInstance()->changeScene(scene, true);
}

}  // namespace

ButtonLayer::ButtonLayer() : itemScale_(ScreenManager::getScreenSmallScale() * barScale()) {
  mainMenu_ = addChild(make<Menu>());
  homeItem_ = addItem(*mainMenu_, "mainbtn_home.png", &ButtonLayer::onHome);
  musicOnItem_ = addItem(*mainMenu_, "mainbtn_music_on.png", &ButtonLayer::onMusicOff);
  musicOffItem_ = addItem(*mainMenu_, "mainbtn_music_off.png", &ButtonLayer::onMusicOn);
  commonItem_ = addItem(*mainMenu_, "mainbtn_common.png", &ButtonLayer::onCommon);
  mapItem_ = addItem(*mainMenu_, "mainbtn_map.png", &ButtonLayer::onMap);
  setOnItem_ = addItem(*mainMenu_, "mainbtn_set_on.png", &ButtonLayer::onSetOn);
  setOffItem_ = addItem(*mainMenu_, "mainbtn_set_off.png", &ButtonLayer::onSetOff);
  nextMenu_ = addChild(make<Menu>());
  nextItem_ = addItem(*nextMenu_, "mainbtn_next.png", &ButtonLayer::onNext);
  // Needs the finished items for their sizes, and must precede the first fold, which reads
  // foldHome_.
  placeMenus();
  moreGamesButton_ = addChild(buildView(hooks().barMoreGames));

  // Hidden at once, or the bar would count as folded out and swallow the first touches.
  setOffItem_->setVisible(false);
  onSetOff(nullptr);
  showSoundSwitch(sounds().getSoundFlag() ? musicOnItem_ : musicOffItem_);

  adTimer_ = addChild(make<Node>());
  adTimer_->setName("cc_node");

  // While the bar is folded out, a touch beside its buttons only folds it in.
  setTouchListener({
      .began = [this](const Touch&) { return setOffItem_->isVisible(); },
      .ended = [this](const Touch&) { onSetOff(nullptr); },
  });
}

MenuItem* ButtonLayer::addItem(Menu& menu, std::string_view picture, Handler handler) {
  MenuItem* item = menu.addChild(make<MenuItem>(std::string(picture), std::bind_front(handler, this)));
  item->setScale(itemScale_);
  return item;
}

void ButtonLayer::placeMenus() {
  nextItem_->setPosition(windowSize().at({1, 1}) - cornerOffset(*nextItem_));
  const Vec2 offset = cornerOffset(*setOnItem_);
  foldHome_ = {offset.x + kLeftIndent * ScreenManager::getScreenSmallScale(), windowSize().height - offset.y};
  mainMenu_->setPosition(foldHome_);
  setY(-std::trunc(unsafeTopStrip()));
}

void ButtonLayer::changeScene() {
  const CURRENTSCENE scene = ScreenManager::getInstance()->currentScene;
  setVisible(scene != CURRENTSCENE::Logo && scene != CURRENTSCENE::Home);
  nextItem_->setVisible(scene != CURRENTSCENE::Map);
  mapItem_->setVisible(scene != CURRENTSCENE::Map);
  // A drag that outlived its screen never ends, and would keep the buttons out of reach.
  onDropEndAction();
  // Comes last: fold reads the map button's visibility, and its swing must replace the slide just
  // started, which would hold the more-games button at its present height.
  onSetOff(nullptr);
}

void ButtonLayer::setNextVisible(bool show, bool withParticle) {
  nextItem_->setVisible(show);
  if (show && withParticle) ParManager::addChuXianParticle(nextItem_);
}

bool ButtonLayer::getCanBeShowFull() {
  // Asking uses up the yes: after one at 0 s, a question at 20 s gets a no, and one at 36 s a yes
  // again.
  if (!std::exchange(canShowFull_, false)) return false;
  adTimer_->run(after(kSecondsBetweenAds, [this] { canShowFull_ = true; }));
  return true;
}

void ButtonLayer::onDropStartAction() {
  slideAside(kSlideDistance * ScreenManager::getScreenSmallScale());
}

void ButtonLayer::onDropEndAction() {
  slideAside(0);
}

void ButtonLayer::slideAside(float distance) {
  const float left = foldHome_.x - distance;
  restart(*mainMenu_, moveTo(kMoveSeconds, {left, foldHome_.y}));
  restart(*nextMenu_, moveTo(kMoveSeconds, {distance, 0}));
  // This button is no child of the main menu, so it is moved separately and keeps its own height.
  if (moreGamesButton_) restart(*moreGamesButton_, moveTo(kMoveSeconds, {left, moreGamesButton_->getY()}));
}

void ButtonLayer::fold(Fold way) {
  const bool out = way == Fold::Out;
  // A height of 100 at scale 1.5 gives a pitch of 165, so row 2 lies 330 below the settings
  // button.
  const Vec2 pitch = (setOnItem_->getContentSize().at({1, 1}) + kItemMargin) * setOnItem_->getScale();
  const auto row = [pitch](int number) { return Vec2{0, -pitch.y * static_cast<float>(number)}; };
  const auto swing = [out](Vec2 to, float tilt) {
    return sequence(spawn(moveTo(kMoveSeconds, to).eased(out ? backOut() : backIn()), rotateTo(kMoveSeconds, tilt)),
                    rotateTo(kStraightenSeconds, 0));
  };
  // These live behind the settings button while the bar is folded in.
  const auto tuck = [&](Node& item, bool shown, Vec2 place, float tilt) {
    // Shown before the swing out but hidden only after the swing in, so the movement is seen both
    // ways.
    if (out) item.setVisible(shown);
    restart(item, out ? swing(place, tilt) : sequence(swing({0, 0}, tilt), hide()));
  };
  tuck(*homeItem_, true, {pitch.x, 0}, kTilt);
  tuck(*musicOnItem_, sounds().getSoundFlag(), row(1), -kTilt);
  tuck(*musicOffItem_, !sounds().getSoundFlag(), row(1), -kTilt);
  tuck(*commonItem_, true, row(2), -kTilt);

  // The map button is not hidden by folding; it moves between row 1 and row 3, below the sound and
  // common buttons.
  const int mapRow = out ? 3 : 1;
  restart(*mapItem_, swing(row(mapRow), -kTilt));
  if (moreGamesButton_) {
    // Goes one row below the map button, or into its row when that is hidden: row 2 or 1 folded
    // in, 4 or 3 folded out.
    restart(*moreGamesButton_, swing(foldHome_ + row(mapItem_->isVisible() ? mapRow + 1 : mapRow), -kTilt));
  }
}

// Reads the sound flag afresh, so the sound must be switched before this call.
void ButtonLayer::showSoundSwitch(Node* squashed) {
  musicOnItem_->setVisible(sounds().getSoundFlag());
  musicOffItem_->setVisible(!sounds().getSoundFlag());
  EffectManager::playToFlatToInit(squashed, itemScale_, itemScale_);
}

void ButtonLayer::onSetOn(Node* /*sender*/) {
  sounds().playClickTool();
  swapSettingsButton(*setOnItem_, *setOffItem_);
  fold(Fold::Out);
}

void ButtonLayer::onSetOff(Node* sender) {
  if (sender) sounds().playClickTool();
  swapSettingsButton(*setOffItem_, *setOnItem_);
  fold(Fold::In);
}

void ButtonLayer::onHome(Node* /*sender*/) {
  onSetOff(nullptr);
  leaveFor(CURRENTSCENE::Home);
}

void ButtonLayer::onMap(Node* /*sender*/) {
  onSetOff(nullptr);
  leaveFor(CURRENTSCENE::Map);
}

void ButtonLayer::onNext(Node* /*sender*/) {
  leaveFor(sceneAfter(ScreenManager::getInstance()->currentScene));
}

void ButtonLayer::onMusicOff(Node* /*sender*/) {
  sounds().playClickTool();
  sounds().stopSound();
  showSoundSwitch(musicOffItem_);
}

void ButtonLayer::onMusicOn(Node* /*sender*/) {
  sounds().playClickTool();
  sounds().playSound();
  showSoundSwitch(musicOnItem_);
}

void ButtonLayer::onCommon(Node* /*sender*/) {
  SDKManager::getInstance()->showCommon();
  sounds().playClickTool();
  EffectManager::playToFlatToInit(commonItem_, itemScale_, itemScale_);
}

void ButtonLayer::onSave(Node* /*sender*/) {
  // Pairs with removeHideBannerUI, which asks for the banner again.
  SDKManager::getInstance()->hideBanner();
  UiLayer::getInstance()->addHideBannerUI(buildView(hooks().screenshotPopup));
  sounds().playClickTool();
}

}  // namespace sb
