#pragma once

#include "levels/ceremony/dessert/cake_bar.h"
#include "look/save_face_view.h"

namespace sb {

/// The cake, made in five steps. In each a tool from the bar opens a panel, and OK puts the item chosen there on the
/// cake. After the last step the popup closes and sends "dangao_ui_end" to the level.
class MUVGAMEDessertDanGaoView : public SaveFaceView {
 public:
  static constexpr std::string_view kName = "dangao_view";

  void callback(std::string_view word) override;
  /// Opens the panel that the steps share, with the items of this one.
  void show_zhizuo_ui(CakeStep step);
  /// Opens the piping's own panel.
  void show_biaohua_ui();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  void onRun() override;

 private:
  Node* onCake(std::string_view name) const;
  void undressCake();
  void enableTouchAfter(float seconds);

  // Choosing
  Node* getItems(CakeStep step) const;
  void hide_zhizuo_ui();
  void hide_biaohua_ui();
  void openPanel(std::string_view name);
  void closePanel(std::string_view name);
  void moveCakeTo(std::string_view place);
  void choose(Node& item);
  void confirm();
  /// Puts the chosen item on the cake.
  void xiangying();
  void finishStep();

  // Piping, in cake_piping.cpp
  void startPiping();
  void pipeBorder(std::size_t index);
  void finishPiping();

  // Fruit, in cake_fruit.cpp
  void openFruitTray();
  bool takeFruit(const Touch& touch);
  Node* getFruitPlace() const;
  void finishFruit();

  Weak<MUVGAMEDessertDanGaoUIView> toolBar_;
  CakeStep chosenKind_ = CakeStep::Icing;
  int chosenItem_ = 0;
  int fruitCount_ = 0;
  bool fruitTrayOpen_ = false;
  bool touchEnabled_ = false;
};

}  // namespace sb
