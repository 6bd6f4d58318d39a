/*
 * Fills two rows of ghostly places as the tool passes over them. Taking the tool shows the places
 * and guides the player to the unfilled ones; moving it fills those in reach and, after the last,
 * ends the drag and calls done_. A place's opacity is its state, so rows left half filled can be
 * continued with the next drag.
 */
#include "levels/courtship/evening/row_filler.h"

#include <algorithm>

#include "shell/effects/particle_manager.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/level/staging.h"

namespace sb {
namespace {

constexpr int kGhostOpacity = 125;
constexpr float kGhostAppears = 0.3f;

bool isFilled(const Node* place) {
  return place->getOpacity() == kOpaque;
}

}  // namespace

void RowFiller::take(const Touch& touch) {
  bar().onDropBegin(touch, {.picture = kind_.picture});
  for (Node* place : beach().childrenOf(kind_.rows)) {
    if (!place->isVisible()) fadeInFromNothing(place, kGhostAppears, kGhostOpacity);
    if (!isFilled(place)) HeadManager::addGuideHead(place);
  }
}

void RowFiller::move(const Touch& touch) {
  const Vec2 point = bar().getDropPoint(touch);
  // The front row is tried only if the back row took nothing, so one movement fills places in one
  // row at most.
  if (!fillRow(kind_.rows.back, point, kind_.backReach) && !fillRow(kind_.rows.front, point, kind_.frontReach)) return;
  if (!std::ranges::all_of(beach().childrenOf(kind_.rows), isFilled)) return;
  bar().consumeDrop();
  done_();
}

void RowFiller::release() {
  HeadManager::removeGuideHead();
}

bool RowFiller::fillRow(std::string_view row, Vec2 point, float reach) {
  bool filledAny = false;
  for (Node* place : beach().childrenOf(row)) {
    if (isFilled(place) || !BaseView::getIsClickNodeCircle(place, point, reach)) continue;
    HeadManager::removeGuideHead(place);
    stopBlinking(place);
    ParManager::addWanChengXiaoParticle(place, true);
    filledAny = true;
  }
  return filledAny;
}

}  // namespace sb
