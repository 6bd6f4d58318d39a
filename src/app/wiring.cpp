/*
 * Fills the shell's hook table with view factories and callbacks for the levels, the look screens
 * and the app wall, so that the shell can reach them without including their headers. The
 * factories build a view when they are called, while the other hooks look at a node's real type or
 * go to the app manager.
 */
#include "app/wiring.h"

#include "appwall/app_manager.h"
#include "appwall/app_view.h"
#include "appwall/exit_dialog.h"
#include "appwall/more_games.h"
#include "levels/ceremony/bouquet/bouquet_view.h"
#include "levels/ceremony/dessert/dessert_view.h"
#include "levels/ceremony/wedding/wedding_view.h"
#include "levels/courtship/evening/evening_view.h"
#include "levels/courtship/invitation/invitation_view.h"
#include "levels/courtship/suit/suit_view.h"
#include "look/dress_up/dress_up_level.h"
#include "look/gown/gown_level.h"
#include "look/makeup/makeup_level.h"
#include "look/save_face_view.h"
#include "look/show/screenshot_popup.h"
#include "look/show/show_view.h"
#include "shell/view/base_view.h"

namespace sb {
namespace {

template <class View>
ViewFactory factory() {
  // Nothing is built while the hooks are being wired: each call of the lambda makes a separate
  // view.
  return [] { return create<View>(); };
}

}  // namespace

void wire(Hooks& hooks) {
  hooks.screens[CURRENTSCENE::Invitation] = factory<MUVGAMEYaoQingHanView>();
  hooks.screens[CURRENTSCENE::Courtship] = factory<MUVGAMECourtshipView>();
  hooks.screens[CURRENTSCENE::Suit] = factory<MUVGAMEXiFuView>();
  hooks.screens[CURRENTSCENE::Gown] = factory<MUVGAMEHunShaView>();
  hooks.screens[CURRENTSCENE::Makeup] = factory<MUVGAMEHuaZhuangView>();
  hooks.screens[CURRENTSCENE::DressUp] = factory<MUVGAMEZhuangBanView>();
  hooks.screens[CURRENTSCENE::Bouquet] = factory<MUVGAMEShouPengHuaView>();
  hooks.screens[CURRENTSCENE::Dessert] = factory<MUVGAMEDessertView>();
  hooks.screens[CURRENTSCENE::Wedding] = factory<MUVGAMEJieHunView>();
  hooks.screens[CURRENTSCENE::FinalShow] = factory<MUVGAMEZhanShiView>();

  hooks.captureLook = [](Node& screen, int picture) {
    // A screen arrives as a plain `Node`; one that cannot save a look gives null here, and the
    // call does nothing.
    if (auto* level = dynamic_cast<SaveFaceView*>(&screen)) level->onSaveFaceMUVGAME(picture);
  };
  hooks.screenshotPopup = factory<PrintScreenView>();

  hooks.exitDialog = factory<TuiChuView>();
  hooks.homeMoreGames = factory<MoreGamesView>();
  hooks.barMoreGames = factory<MoreGamesBtnView>();
  hooks.closeAppWall = [](Node& node) {
    if (auto* wall = dynamic_cast<AppView*>(&node)) wall->closeView();
  };
  // Calling this again sends nothing new, because each feed remembers that its list has been
  // requested.
  hooks.requestAppLists = [] {
    AppManager& apps = *AppManager::getInstance();
    apps.addXinAppHttp();
    apps.addHuoBaoAppHttp();
    apps.addTuiChuAppHttp();
  };
  hooks.isSelfRecommended = [] { return AppManager::getInstance()->selfRecommend(); };
}

}  // namespace sb
