/*
 * Keeps a table of locked items and opens one when its video has been watched. Views ask whether
 * an item is locked and have a badge put on it; a tap on such an item starts the video and notes
 * the item in openLock_. When the video closes with a reward, the item is unlocked after a short
 * pause: its badge goes and its entry is marked open. openLock_ is a weak reference, so an item
 * that vanishes with its screen is not kept alive.
 */
#include "shell/ads/reward_video_manager.h"

#include <algorithm>
#include <span>

#include "shell/ads/reward_video_views.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/layers/ui_layer.h"

namespace sb {
namespace {

// Holds a view of the numbers, not a copy, so the arrays behind it must live as long as the table.
struct LockedGroup {
  std::string_view name;
  std::span<const int> numbers;
};

constexpr int kEvenOfSix[] = {2, 4, 6};
constexpr int kEvenOfEight[] = {2, 4, 6, 8};
// Tags of the final show's buttons: the third background and the third effect.
constexpr int kFinalShowTools[] = {3, 7};

constexpr LockedGroup kLockedGroups[] = {
    {"icon_MUVGAMEJieHun_jiezhi_nv", kEvenOfSix},
    {"icon_MUVGAMEJieHun_jiezhi_nan", kEvenOfSix},
    {"icon_MUVGAMEDessert_deng", kEvenOfSix},
    {"icon_MUVGAMEDessert_makelong", kEvenOfSix},
    {"icon_MUVGAMEDessert_makelong_zhuangshi", kEvenOfSix},
    {"icon_MUVGAMEShouPengHua_baozhuang", kEvenOfSix},
    {"icon_MUVGAMEShouPengHua_zhuangshi", kEvenOfSix},
    {"icon_MUVGAMEHunSha_shangyi_yangshi", kEvenOfEight},
    {"icon_MUVGAMEHunSha_xiayi_yangshi", kEvenOfEight},
    {"icon_MUVGAMEHunSha_penqi", kEvenOfEight},
    {"icon_MUVGAMEHunSha_huawen", kEvenOfEight},
    {"icon_MUVGAMEHunSha_qunsha", kEvenOfEight},
    {"icon_MUVGAMEHunSha_zhuangshi", kEvenOfEight},
    {"icon_ZhuangBan_TouFa_MUVGAME", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_toushi", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_xianglian", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_erhuan", kEvenOfEight},
    {"icon_ZhuangBan_LianYi_MUVGAME", kEvenOfEight},
    {"icon_ZhuangBan_Xie_MUVGAME", kEvenOfEight},
    {"icon_ZhuangBan_ShouNa_MUVGAME", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_tongkong", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_yanying", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_meimao", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_jiemao", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_saihong", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_kouhong", kEvenOfEight},
    {"icon_MUVGAMEHuaZhuang_toufa", kEvenOfEight},
    {"bupi_xuanze", kEvenOfEight},
    {"icon_sesu", kEvenOfEight},
    {"icon_bianyuan", kEvenOfSix},
    {"icon_naiyou", kEvenOfSix},
    {"icon_shuiguo", kEvenOfSix},
    {"icon_dingceng", kEvenOfSix},
    {"icon_biaoyuan", kEvenOfSix},
    {"ZhanShiUI", kFinalShowTools},
};

// Where the badge sits, in fractions of the item's size.
constexpr Vec2 kBadgeOnIcon{0.5f, 0.4f};
constexpr Vec2 kBadgeOnNode{0.5f, 0.2f};

constexpr std::string_view kSpinnerName = "video_loading";
constexpr float kPauseBeforeUnlock = 0.2f;

/// The table's entry for an item, or its end.
auto entryOf(auto& table, const Node& item) {
  const auto* lockable = dynamic_cast<const Lockable*>(&item);
  // An item's own key comes first; the name and tag serve only nodes that are not Lockable.
  const LockKey key = lockable ? lockable->getLockKey() : LockKey{item.getName(), item.getTag()};
  return std::ranges::find_if(
      table, [&key](const REWARDVIDEO_TYPE& entry) { return entry.index == key.number && entry.name == key.name; });
}

}  // namespace

void RewardVideoManager::initLock() {
  for (const LockedGroup& group : kLockedGroups) {
    // The group "icon_naiyou" becomes three entries, with the numbers 2, 4 and 6, each still
    // closed.
    for (const int number : group.numbers) lockList_.push_back({std::string(group.name), number});
  }
}

bool RewardVideoManager::getNodeIsLock(const Node* node) const {
  if (!node) return false;
  const auto entry = entryOf(lockList_, *node);
  // What the table does not list is free to use.
  return entry != lockList_.end() && !entry->open;
}

void RewardVideoManager::addNodeLock(Node* node) {
  addBadge(node, kBadgeOnNode);
}

void RewardVideoManager::addIconLock(Node* icon) {
  addBadge(icon, kBadgeOnIcon);
}

void RewardVideoManager::addBadge(Node* item, Vec2 place) {
  // Also stops at null, which counts as not locked.
  if (!getNodeIsLock(item)) return;
  // A view that rebuilds an item asks again, and the unlock takes off only one badge.
  item->removeChildByName(kLockBadgeName);
  RewardVideoLockView* badge = item->addChild(create<RewardVideoLockView>());
  // Gives the badge its name, by which it is found when it has to come off.
  badge->addLockPng();
  badge->setPosition(item->getContentSize().at(place));
}

void RewardVideoManager::onClickNodeLock(Node* node) {
  SDKManager* sdk = SDKManager::getInstance();
  // Has to come before the spinner, which takes every touch and is removed only when a video
  // closes.
  if (!sdk->isRewardVideoLoader()) return;
  UiLayer::getInstance()->addChild(create<RewardVideoLoadingView>())->setName(kSpinnerName);
  // Noted before the video starts, because the closing call says only whether there is a reward,
  // not for which item.
  openLock_ = node;
  sdk->showRewardVideo();
}

void RewardVideoManager::onRewardVideoClose(bool rewarded) {
  // Done with or without a reward, or the spinner would go on blocking the game.
  UiLayer::getInstance()->removeChildByName(kSpinnerName);
  if (!rewarded || !openLock_) return;
  // The reward is for the item whose video this was, even if another is tapped before the pause is over.
  Node* watched = openLock_;
  // The pause runs on the item itself and holds it weakly, so waiting does not keep it alive.
  watched->run(after(kPauseBeforeUnlock, [this, watched = Weak(watched)] { unlock(watched); }));
}

void RewardVideoManager::unlock(Node* item) {
  // A change of screen forgets the item, and then nothing is opened.
  if (!item || !openLock_) return;
  // If a second item was tapped during the pause, openLock_ already names that one and must be
  // kept for its own video.
  if (openLock_ == item) openLock_ = nullptr;
  item->removeChildByName(kLockBadgeName);
  // The entry is what lasts: when a view builds the item again with the same key, it gets no
  // badge.
  if (const auto entry = entryOf(lockList_, *item); entry != lockList_.end()) entry->open = true;
  ParManager::addChuXianParticle(item);
}

}  // namespace sb
