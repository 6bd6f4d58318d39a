#include "app/wiring.h"

#include "look/save_face_view.h"
#include "shell/view/base_view.h"

// Promoted apps
#include "appwall/app_manager.h"
#include "appwall/app_view.h"
#include "appwall/exit_dialog.h"
#include "appwall/more_games.h"

// Invitation card
#include "levels/courtship/invitation/invitation_view.h"

// Courtship
#include "levels/courtship/evening/evening_view.h"

// Groom's suit
#include "levels/courtship/suit/suit_view.h"

// Gown
#include "look/gown/gown_level.h"

// Makeup
#include "look/makeup/makeup_level.h"

// Dress-up
#include "look/dress_up/dress_up_level.h"

// Bouquet
#include "levels/ceremony/bouquet/bouquet_view.h"

// Desserts
#include "levels/ceremony/dessert/dessert_view.h"

// Wedding
#include "levels/ceremony/wedding/wedding_view.h"

// Final show
#include "look/show/screenshot_popup.h"
#include "look/show/show_view.h"

namespace sb {
namespace {

/// As in `hooks.screens[CURRENTSCENE::Gown] = factory<MUVGAMEHunShaView>();`.
template <class View>
ViewFactory factory() {
  return [] { return create<View>(); };
}

}  // namespace

void wire([[maybe_unused]] Hooks& hooks) {
  // Invitation card
  hooks.screens[CURRENTSCENE::Invitation] = factory<MUVGAMEYaoQingHanView>();

  // Courtship
  hooks.screens[CURRENTSCENE::Courtship] = factory<MUVGAMECourtshipView>();

  // Groom's suit
  hooks.screens[CURRENTSCENE::Suit] = factory<MUVGAMEXiFuView>();

  // Gown
  hooks.screens[CURRENTSCENE::Gown] = factory<MUVGAMEHunShaView>();

  // Makeup
  hooks.screens[CURRENTSCENE::Makeup] = factory<MUVGAMEHuaZhuangView>();

  // The capture of the face and the gown
  hooks.captureLook = [](Node& screen, int picture) {
    if (auto* level = dynamic_cast<SaveFaceView*>(&screen)) level->onSaveFaceMUVGAME(picture);
  };

  // Dress-up
  hooks.screens[CURRENTSCENE::DressUp] = factory<MUVGAMEZhuangBanView>();

  // Bouquet
  hooks.screens[CURRENTSCENE::Bouquet] = factory<MUVGAMEShouPengHuaView>();

  // Desserts
  hooks.screens[CURRENTSCENE::Dessert] = factory<MUVGAMEDessertView>();

  // Wedding
  hooks.screens[CURRENTSCENE::Wedding] = factory<MUVGAMEJieHunView>();

  // Final show and its screenshot
  hooks.screens[CURRENTSCENE::FinalShow] = factory<MUVGAMEZhanShiView>();
  hooks.screenshotPopup = factory<PrintScreenView>();

  // Promoted apps
  hooks.exitDialog = factory<TuiChuView>();
  hooks.homeMoreGames = factory<MoreGamesView>();
  hooks.barMoreGames = factory<MoreGamesBtnView>();
  hooks.closeAppWall = [](Node& node) {
    if (auto* wall = dynamic_cast<AppView*>(&node)) wall->closeView();
  };
  hooks.requestAppLists = [] { AppManager::getInstance()->requestLists(); };
  hooks.isSelfRecommended = [] { return AppManager::getInstance()->selfRecommend(); };
}

}  // namespace sb
