/*
 * Takes the cake popup through its five steps. A tool brought to the cake opens a panel; a tap on
 * an item marks it and reveals the OK button; confirming closes the panel, stores the choice and
 * puts it on the cake. finishStep then brings the tool bar back or, after the topper, closes the
 * popup and tells the parent. chosenKind_ and chosenItem_ carry the choice from the tap to
 * xiangying, and touchEnabled_ shuts out taps while panels and tray move.
 */
#include "levels/ceremony/dessert/cake_popup.h"

#include "engine/action/actions.h"
#include "engine/widget/progress_bar.h"
#include "levels/ceremony/dessert/task_popup.h"
#include "look/part_pictures.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"
#include "shell/view/find.h"
#include "toolkit/level/ok_button.h"
#include "toolkit/level/staging.h"
#include "toolkit/level/table.h"

namespace sb {
namespace {

constexpr std::string_view kSharedPanel = "xiao_kuang";
constexpr std::string_view kPipingPanel = "biaoyuan_kuang";

struct Choices {
  CakeStep step;
  /// The parent of the items.
  std::string_view group;
  /// The items' name in the table of locks.
  std::string_view key;
};

// Each step has one row, which getItems relies on. Piping names its whole panel as the group,
// while the other four groups belong to the shared panel.
constexpr Choices kChoices[] = {
    {CakeStep::Icing, "sesu_ui_root", "icon_sesu"},          {CakeStep::Piping, kPipingPanel, "icon_biaoyuan"},
    {CakeStep::Cream, "naiyou_ui_root", "icon_naiyou"},      {CakeStep::Fruit, "shuiguo_ui_root", "icon_shuiguo"},
    {CakeStep::Topper, "dingceng_ui_root", "icon_dingceng"},
};

constexpr int kMiddleTier = 2;
constexpr float kPanelHop = 20;
constexpr float kOkFadeSeconds = 0.3f;
/// How long a finished step is left to be admired.
constexpr float kAdmireSeconds = 1;
constexpr std::string_view kMarkName = "bg_guang";

}  // namespace

void MUVGAMEDessertDanGaoView::onRun() {
  buildTaskPopup(*this, "l_csb/4_dangao.csb");
  for (const Choices& choices : kChoices) {
    for (const Ref<Node>& item : find(this, choices.group)->getChildren()) {
      // The table of locks knows the items by this name, so it is set before the lock is added.
      item->setName(choices.key);
      RewardVideoManager::getInstance()->addNodeLock(item);
    }
  }
  toolBar_ = addChild(create<MUVGAMEDessertDanGaoUIView>());
  toolBar_->setVisible(false);
  toolBar_->setCurrentTool(static_cast<int>(CakeStep::Icing));
  callback("init_scene");
  run(after(kOpeningSeconds, [this] {
    touchEnabled_ = true;
    toolBar_->ShowUI();
  }));
}

void MUVGAMEDessertDanGaoView::callback(std::string_view word) {
  if (word != "init_scene") return;
  hideNamed(this, {"btn_ok"});
  for (const std::string_view panel : {kSharedPanel, kPipingPanel}) find(this, panel)->setScale(0);
  // Only the shared panel has groups to hide; show_zhizuo_ui shows the one it needs.
  hideChildren(find(this, kSharedPanel));
  find(this, "dangao_node")->setPosition(find(this, "init_pos")->getPosition());
  undressCake();
}

Node* MUVGAMEDessertDanGaoView::onCake(std::string_view name) const {
  return find(find(this, "dangao_node"), name);
}

void MUVGAMEDessertDanGaoView::undressCake() {
  // Tiers are counted from 1 until one is not found, so their number is not fixed here.
  for (int tier = 1; Node* icing = find(this, "ceng_sesu", tier); ++tier) {
    paintPart(icing, "dessert/cake/sponge_", tier);
  }
  for (const Ref<Node>& border : onCake("bianyuan_root")->getChildren()) {
    // Piping adds to the percentage rather than setting it, so each border must start empty.
    static_cast<ProgressBar&>(*border).setPercent(0);
  }
  onCake("naiyouhua")->setVisible(false);
  hideChildren(onCake("shuiguo_root"));
  hideChildren(onCake("zhuangshi"));
}

void MUVGAMEDessertDanGaoView::enableTouchAfter(float seconds) {
  touchEnabled_ = false;
  run(after(seconds, [this] { touchEnabled_ = true; }));
}

bool MUVGAMEDessertDanGaoView::onTouchBegan(const Touch& touch) {
  // The tray comes before the panel items, so a touch on a fruit is not taken for a choice.
  if (!touchEnabled_ || takeFruit(touch)) return true;

  if (Node* item = childAt(getItems(toolBar_->getStep()), touch.location)) {
    if (auto* locks = RewardVideoManager::getInstance(); locks->getNodeIsLock(item)) {
      locks->onClickNodeLock(item);
      return false;
    }
    choose(*item);
  } else if (Node* ok = find(this, "btn_ok"); getIsClickNode(ok, touch.location) && ok->getOpacity() == kReadyOpacity) {
    // The opacity test keeps a button that is still fading in from being pressed.
    confirm();
  }
  return true;
}

Node* MUVGAMEDessertDanGaoView::getItems(CakeStep step) const {
  return find(this, findRow(kChoices, &Choices::step, step)->group);
}

void MUVGAMEDessertDanGaoView::show_zhizuo_ui(CakeStep step) {
  // The previous step's group may still be visible, so all are hidden before one is shown.
  hideChildren(find(this, kSharedPanel));
  getItems(step)->setVisible(true);
  openPanel(kSharedPanel);
}

void MUVGAMEDessertDanGaoView::hide_zhizuo_ui() {
  closePanel(kSharedPanel);
}

void MUVGAMEDessertDanGaoView::show_biaohua_ui() {
  openPanel(kPipingPanel);
}

void MUVGAMEDessertDanGaoView::hide_biaohua_ui() {
  closePanel(kPipingPanel);
}

void MUVGAMEDessertDanGaoView::openPanel(std::string_view name) {
  sounds().playEffect("tanchukuang.mp3");
  hopIn(find(this, name), kPanelHop);
  enableTouchAfter(kOpeningSeconds);
  moveCakeTo("move_pos");
}

void MUVGAMEDessertDanGaoView::closePanel(std::string_view name) {
  sounds().playEffect("tanchukuang.mp3");
  Node* panel = find(this, name);
  EffectManager::playByBigToSmall(panel);
  panel->run(jumpBy(kOpeningSeconds, {0, 0}, kPanelHop));
  moveCakeTo("init_pos");
}

void MUVGAMEDessertDanGaoView::moveCakeTo(std::string_view place) {
  // The cake moves to move_pos while a panel is open and goes back to init_pos when it closes.
  find(this, "dangao_node")->run(moveTo(kOpeningSeconds, find(this, place)->getPosition()));
}

void MUVGAMEDessertDanGaoView::choose(Node& item) {
  sounds().playClickTool();
  // Only the first choice in a panel brings the button in; changing the choice leaves it as it is.
  if (Node* ok = find(this, "btn_ok"); !ok->isVisible()) {
    fadeInFromNothing(ok, kOkFadeSeconds);
    ParManager::addChuXianParticle(ok);
  }
  // Clearing every sibling, the item itself included, leaves one mark even when the same item is
  // tapped twice.
  for (const Ref<Node>& each : item.getParent()->getChildren()) each->removeChildByName(kMarkName);
  Node* mark = item.addChild(make<Sprite>("list_yes_2.png"), 1);
  mark->setName(kMarkName);
  mark->setAnchor({0.5f, 0});
  mark->setPosition(item.getContentSize().at({0.5f, 0}));
  EffectManager::playToFlatToInit(&item);
  chosenKind_ = toolBar_->getStep();
  chosenItem_ = item.getTag();
}

void MUVGAMEDessertDanGaoView::confirm() {
  // Nothing here turns touch back on: the next panel or the fruit tray does, through
  // enableTouchAfter.
  touchEnabled_ = false;
  chosenKind_ == CakeStep::Piping ? hide_biaohua_ui() : hide_zhizuo_ui();
  dismissOkButton(find(this, "btn_ok"), backIn(), [this] { xiangying(); });
}

void MUVGAMEDessertDanGaoView::xiangying() {
  switch (chosenKind_) {
    case CakeStep::Icing:
      // In every case the choice is stored before it is put on the cake, because that call carries
      // no number.
      playThrough().set_gk4_dangao_sesu(chosenItem_);
      addGK4DanGaoSeSu();
      ParManager::addHuanZhuangParticle(find(this, "ceng_sesu", kMiddleTier), true);
      return finishStep();
    case CakeStep::Piping:
      playThrough().set_gk4_dangao_biaohua(chosenItem_);
      addGK4DanGaoBiaoHua();
      // Piping and fruit go on for a while and call finishStep themselves when they are done.
      return startPiping();
    case CakeStep::Cream:
      playThrough().set_gk4_dangao_naiyou(chosenItem_);
      addGK4DanGaoNaiYou();
      ParManager::addWanChengParticle(showPart(onCake("naiyouhua")), true);
      return finishStep();
    case CakeStep::Fruit:
      playThrough().set_gk4_dangao_shuiguo(chosenItem_);
      addGK4DanGaoShuiGuo();
      return openFruitTray();
    case CakeStep::Topper:
      playThrough().set_gk4_dangao_zhuangshi(chosenItem_);
      addGK4DanGaoZhuangShi();
      ParManager::addHuanZhuangParticle(onCake("zhuangshi"), false);
      return finishStep();
  }
}

void MUVGAMEDessertDanGaoView::finishStep() {
  run(after(kAdmireSeconds, [this] {
    // After the first four steps the bar returns. The topper is the last, and the parent is told
    // from the callback given to the removal.
    if (toolBar_->getStep() != CakeStep::Topper) return toolBar_->ShowUIEnd();
    parentView()->removeSUINode(this, ADD_UI_TYPE::Pop, [this] { tellParent("dangao_ui_end"); });
  }));
}

}  // namespace sb
