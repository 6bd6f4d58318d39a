/*
 * Leads the bouquet level through its steps and keeps the current layer and the number of flowers
 * set in it. callback gets a word when a dialogue, the swipe or the OK button is done, and starts
 * what follows. The flowers go another way: the list calls countFlower for each one and checkLayer
 * a little later, which moves on to the next layer or, after the last, brings the tool bar back.
 */
#include "levels/ceremony/bouquet/bouquet_view.h"

#include <array>

#include "levels/ceremony/bouquet/bouquet_list.h"
#include "levels/ceremony/bouquet/bouquet_tool_bar.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "toolkit/level/staging.h"
#include "toolkit/story/dialogue_view.h"

namespace sb {
namespace {

struct FlowerLayer {
  // How many flowers fill the layer. The array below holds the pictures for slots 1 to 5, with 0
  // where the layer has no flower.
  int needCount;
  std::array<int, MUVGAMEShouPengHuaView::kSlotsInLayer> flowers;
};

constexpr FlowerLayer kFlowerTable[] = {
    {.needCount = 5, .flowers = {3, 3, 3, 3, 3}},
    {.needCount = 5, .flowers = {4, 7, 8, 5, 9}},
    {.needCount = 3, .flowers = {6, 4, 3, 0, 0}},
};
constexpr int kLayerCount = std::size(kFlowerTable);

constexpr std::string_view kOpeningLine = "8_8";
constexpr std::string_view kClosingLine = "9_9";

constexpr float kUntilOpeningLine = kOpeningDelay + 1;
constexpr float kTurnSeconds = 0.5f;
constexpr float kBindSeconds = 1.5f;
constexpr float kUntilWrappings = 2;
constexpr float kUntilClosingLine = 0.5f;

/// The turns of the wire appear one after another, in the order of their tags.
void windTurn(Node& turn) {
  const auto sparkle = [](Node& wound) {
    ParManager::addWanChengXiaoParticle(&wound, true);
    ParManager::addParticle("Velmora/chantiesi.plist", &wound);
    sounds().playEffect("xiaochenggong.mp3");
  };
  showTransparent(&turn);
  // Tags count from 1: turn 1 starts at once, turn 2 after 0.5 seconds, turn 3 after 1.
  turn.run(sequence(delay(static_cast<float>(turn.getTag() - 1) * kTurnSeconds), call(sparkle), fadeIn(kTurnSeconds)));
}

}  // namespace

void MUVGAMEShouPengHuaView::onRun() {
  loadBackground("l_csb/3_shoupenghuabj.csb");
  loadUI("l_csb/3_shoupenghua.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
  uiView_ = addChild(create<MUVGAMEShouPengHuaUIView>());
  uiView_->setVisible(false);
  listView_ = addChild(create<MUVGAMEShouPengHuaListView>());
  hideLaterStages();
  run(after(kUntilOpeningLine, [this] { openDialogue(*this, kOpeningLine); }));
}

void MUVGAMEShouPengHuaView::hideLaterStages() {
  hideNamed(this, {"shoupenghua_yingzi", "baozhuangzhi_hou", "baozhuangzhi_qian", "zhuangshi", "blooms", "quci_hua",
                   "xiujian_hua", "chanhao_hua", "tiesi_sy"});
  // Only the turns are hidden and not their root, so that windTurn can bring them in one by one.
  hideChildren(find(this, "chantiesi_root"));
  for (const Ref<Node>& layer : find(this, "chushifangzhi")->getChildren()) hideChildren(layer);
}

void MUVGAMEShouPengHuaView::callback(std::string_view word) {
  if (word == kOpeningLine) {
    uiView_->setCurrentTool(MUVGAMEShouPengHuaUIView::kFlowers);
    uiView_->ShowUI();
  } else if (word == kWireWound) {
    bindStems();
  } else if (word == "game_listview_btn_ok") {
    confirmChoice();
  } else if (word == kClosingLine) {
    ParManager::addTongGuanPar();
  }
}

MUVGAMEShouPengHuaListView* MUVGAMEShouPengHuaView::getListView() const {
  return listView_;
}

int MUVGAMEShouPengHuaView::getFlower(int slot) const {
  // Slots count from 1 and must not exceed 5, since at() throws outside the array. After the last
  // layer the index is 3, past the table, and the answer is 0.
  return layerIndex_ < kLayerCount ? kFlowerTable[layerIndex_].flowers.at(slot - 1) : 0;
}

Node* MUVGAMEShouPengHuaView::findSlot(int slot) const {
  const Node* layer = find(this, "huaceng_root", layerIndex_ + 1);
  return layer ? layer->getChildByTag(slot) : nullptr;
}

void MUVGAMEShouPengHuaView::checkLayer() {
  // Each flower has its own delayed check, so one may still come after the last layer is done.
  if (layerIndex_ == kLayerCount || placedCount_ < kFlowerTable[layerIndex_].needCount) return;
  // Checks still to come from this layer's flowers find the count started afresh, so they do not
  // end the next layer too.
  placedCount_ = 0;
  if (++layerIndex_ < kLayerCount) {
    listView_->addList(MUVGAMEShouPengHua_LIST::Reset);
    listView_->addList(MUVGAMEShouPengHua_LIST::Flowers);
    return;
  }
  // One picture of all the blooms covers the slots, and stays solid while the stems below it fade into one another.
  find(this, "blooms")->setVisible(true);
  listView_->setListVisible(false);
  uiView_->ShowUIEnd();
}

void MUVGAMEShouPengHuaView::bindStems() {
  for (const Ref<Node>& turn : find(this, "chantiesi_root")->getChildren()) windTurn(*turn);
  find(this, "xiujian_hua")->run(fadeOut(kBindSeconds));
  fadeInFromNothing(find(this, "chanhao_hua"), kBindSeconds);
  find(this, "tiesi_sy")->run(fadeOut(kBindSeconds));
  // The fades take 1.5 seconds, so the wrappings are offered half a second after they end.
  run(after(kUntilWrappings, [this] { listView_->addList(MUVGAMEShouPengHua_LIST::Wrappings); }));
}

void MUVGAMEShouPengHuaView::confirmChoice() {
  // The same word confirms both choices, so the list's current kind tells which one was made.
  if (listView_->getCurrentKind() == static_cast<int>(MUVGAMEShouPengHua_LIST::Wrappings)) {
    listView_->addList(MUVGAMEShouPengHua_LIST::Decorations);
  } else {
    listView_->setListVisible(false);
    run(after(kUntilClosingLine, [this] { openDialogue(*this, kClosingLine); }));
  }
}

}  // namespace sb
