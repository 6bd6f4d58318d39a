#pragma once

#include "engine/widget/menu.h"
#include "shell/singleton.h"

namespace sb {

/// The buttons that float above every screen from the invitation on: a settings button that folds out the others at
/// the top left, and the next button at the top right. It also keeps the pause between full-screen ads.
class ButtonLayer : public Node, public Singleton<ButtonLayer> {
 public:
  ButtonLayer();

  /// Sets the bar up for the screen that the router is building, folded in.
  void changeScene();
  void setNextVisible(bool show, bool withParticle);
  /// Whether a plain full-screen ad may be shown now. A yes is followed by 35 s of no.
  bool getCanBeShowFull();

  /// Slide the buttons out of the way of a drag, and back.
  void onDropStartAction();
  void onDropEndAction();

  /// Opens the screenshot popup.
  void onSave(Node* sender = nullptr);

 private:
  enum class Fold { Out, In };
  using Handler = void (ButtonLayer::*)(Node* sender);

  MenuItem* addItem(Menu& menu, std::string_view picture, Handler handler);
  void placeMenus();
  void fold(Fold way);
  void slideAside(float distance);
  void showSoundSwitch(Node* squashed);

  // The items' handlers. The sender is null when the game, not the player, asks.
  void onSetOn(Node* sender);
  void onSetOff(Node* sender);
  void onHome(Node* sender);
  void onMusicOff(Node* sender);
  void onMusicOn(Node* sender);
  void onNext(Node* sender);
  void onCommon(Node* sender);
  void onMap(Node* sender);

  float itemScale_;
  Weak<Menu> mainMenu_;
  Weak<Menu> nextMenu_;
  Weak<MenuItem> setOnItem_;
  Weak<MenuItem> setOffItem_;
  Weak<MenuItem> homeItem_;
  Weak<MenuItem> musicOnItem_;
  Weak<MenuItem> musicOffItem_;
  Weak<MenuItem> nextItem_;
  Weak<MenuItem> commonItem_;
  Weak<MenuItem> mapItem_;
  Weak<Node> moreGamesButton_;
  Weak<Node> adTimer_;
  /// Where the main menu stands at rest.
  Vec2 foldHome_{0, 0};
  bool canShowFull_ = true;
};

}  // namespace sb
