/*
 * Slides the cake's tool bar in and out, moves the board to x 270 or back to 340 to match, and
 * turns a tool brought to the cake into a request for a panel. Taking a tool marks its target, and
 * the first move within reach uses up the drop and opens the panel for that step.
 */
#include "levels/ceremony/dessert/cake_bar.h"

#include "engine/action/actions.h"
#include "levels/ceremony/dessert/cake_popup.h"
#include "shell/effects/particle_manager.h"
#include "shell/view/find.h"

namespace sb {
namespace {

constexpr Vec2 kShownAt{602, 593};
constexpr Vec2 kOutOfSight{200, 0};

constexpr float kBoardCentred = 340;
constexpr float kBoardAside = 270;
constexpr float kBoardSeconds = 0.5f;

constexpr float kTargetDiameter = 85;

}  // namespace

void MUVGAMEDessertDanGaoUIView::onRun() {
  loadUI("l_csb/4_dangao_ui.csb", ALIGNTYPE::Right, SCALETYPE::Contain);
  init_all_vec(kShownAt, kOutOfSight, kOutOfSight);
}

void MUVGAMEDessertDanGaoUIView::ShowUI() {
  GameUIView::ShowUI();
  moveBoardTo(kBoardAside);
}

void MUVGAMEDessertDanGaoUIView::HideUI() {
  GameUIView::HideUI();
  moveBoardTo(kBoardCentred);
}

void MUVGAMEDessertDanGaoUIView::ShowUIEnd() {
  GameUIView::ShowUIEnd();
  moveBoardTo(kBoardAside);
}

void MUVGAMEDessertDanGaoUIView::moveBoardTo(float x) {
  Node* board = find(parentView()->getUINode(), "bg");
  // Moves add up, so one that is still under way would carry the board past its place.
  board->stopAllActions();
  board->run(moveTo(kBoardSeconds, {x, board->getY()}));
}

Node* MUVGAMEDessertDanGaoUIView::getTarget() const {
  // The topper has a place of its own; the other four steps share one.
  return find(getParent(), getStep() == CakeStep::Topper ? "zhuangshi_pos" : "sesu_chufa_pos");
}

void MUVGAMEDessertDanGaoUIView::onToolTaken(const Touch& touch) {
  ParManager::addGuideTiShi(getTarget(), 1);
  onDropBegin(touch);
}

void MUVGAMEDessertDanGaoUIView::onToolMoved(const Touch& touch) {
  if (!getIsClickNodeCircle(getTarget(), getDropPoint(touch), kTargetDiameter)) return;
  ParManager::removeGuideTiShi();
  consumeDrop();
  auto* popup = parentView<MUVGAMEDessertDanGaoView>();
  // Piping has a panel to itself, while the rest share one and so must say which step they want.
  getStep() == CakeStep::Piping ? popup->show_biaohua_ui() : popup->show_zhizuo_ui(getStep());
}

void MUVGAMEDessertDanGaoUIView::onToolReleased() {
  // Clears the mark when the tool is let go away from the cake.
  ParManager::removeGuideTiShi();
}

}  // namespace sb
