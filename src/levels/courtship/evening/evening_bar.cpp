/*
 * Builds the evening's tools and hands each drag to the one in use. currentTool() takes the
 * button's tag minus one as an index into tools_, so tag 1 is the tongs and tag 6 the record
 * player. Candles and rockets share one class and differ in their Kind and in what completes them:
 * the candles call ShowUIEnd, the rockets report to the level, which puts a dialogue in between.
 */
#include "levels/courtship/evening/evening_bar.h"

#include "levels/courtship/evening/lighter.h"
#include "levels/courtship/evening/record_player_tool.h"
#include "levels/courtship/evening/row_filler.h"
#include "levels/courtship/evening/shovel.h"
#include "levels/courtship/evening/tongs.h"

namespace sb {
namespace {

constexpr Vec2 kShownAt{605, 500};
constexpr Vec2 kHideOffset{200, 0};
constexpr Vec2 kToolOffset{150, 0};
constexpr float kRewardDelay = 1;

constexpr RowFiller::Kind kCandles{
    .picture = "l_1/sy/l_l6q_1.png", .rows = kCandleRows, .backReach = 120, .frontReach = 80};
constexpr RowFiller::Kind kRockets{
    .picture = "l_1/sy/l_yhh_2.png", .rows = kRocketRows, .backReach = 80, .frontReach = 80};

}  // namespace

// The order of these lines must match the tags of the buttons, and a tag outside 1 to 6 makes at()
// throw. The bar's scene is loaded only in onRun, so a tool should do no more here than keep its
// reference to the bar.
MUVGAMECourtshipUIView::MUVGAMECourtshipUIView(Beach beach) {
  tools_.push_back(std::make_unique<Tongs>(*this, beach));
  tools_.push_back(std::make_unique<Shovel>(*this, beach));
  tools_.push_back(std::make_unique<RowFiller>(*this, beach, kCandles, [this] { ShowUIEnd(); }));
  tools_.push_back(std::make_unique<RowFiller>(*this, beach, kRockets, [this] { tellParent("yanhua_add"); }));
  tools_.push_back(std::make_unique<Lighter>(*this, beach));
  tools_.push_back(std::make_unique<RecordPlayerTool>(*this, beach));
}

void MUVGAMECourtshipUIView::onRun() {
  loadUI("l_csb/1_ui.csb", ALIGNTYPE::Right, SCALETYPE::Contain);
  init_all_vec(kShownAt, kHideOffset, kToolOffset);
}

void MUVGAMECourtshipUIView::onToolMoved(const Touch& touch) {
  // The copy is turned before the tool looks at the move, so the tool works with the copy as it
  // now lies.
  turnCopyAtEdges(touch);
  currentTool().move(touch);
}

float MUVGAMECourtshipUIView::getRewardDelay() const {
  return kRewardDelay;
}

}  // namespace sb
