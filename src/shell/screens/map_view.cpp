/*
 * Runs the town map: it builds the scenery, drifts the clouds every frame and turns a tap into the
 * start of a level. Markers and buildings are matched by tag, so a tap on either yields the same
 * number, which is stored, moves the couple and picks the scene. The chosen spot is zoomed in on,
 * celebrated and then entered. The first accepted tap closes inputOpen_ and nothing here opens it
 * again, so one view serves one choice.
 */
#include "shell/screens/map_view.h"

#include <ranges>

#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/layers/main_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

struct Building {
  CURRENTSCENE level;
  /// For a building whose box takes in its neighbours: only the solid part of this picture is hit.
  std::string_view outline = {};
};

// In the order of their tags, from 1.
constexpr Building kBuildings[] = {
    {CURRENTSCENE::Courtship},
    {CURRENTSCENE::Suit},
    {CURRENTSCENE::Bouquet, "l_ditu/jianzhu/l_dgd_1.png"},
    {CURRENTSCENE::Dessert},
    {CURRENTSCENE::Wedding, "l_ditu/jianzhu/l_hsd_1.png"},
    {CURRENTSCENE::FinalShow, "l_ditu/jianzhu/l_jt_1.png"},
};

/// The name of every building and of every marker.
constexpr std::string_view kStepName = "step";
constexpr float kMarkerDiameter = 100;
constexpr float kHopHeight = 30;
constexpr float kCloudDriftPerFrame = 2;
constexpr float kZoom = 1.2f;
constexpr float kZoomSeconds = 0.5f;

// Tags count from 1 and the table from 0: tag 3 gives kBuildings[2], while 0 and 7 give null,
// which callers must allow for.
const Building* buildingOf(int tag) {
  return tag >= 1 && tag <= std::ssize(kBuildings) ? &kBuildings[tag - 1] : nullptr;
}

/// Grows a layer of the map about a point of the window, which stays where it is.
void zoomAbout(Node& layer, Vec2 point) {
  // The anchor is a fraction of the design size, so a point a quarter of the way across gives
  // 0.25.
  layer.setAnchor(layer.toLocal(point) / kDesignSize.at({1, 1}));
  // A new anchor alone would make the layer jump. Placing that anchor at the same point, measured
  // from the main layer, keeps the picture still.
  layer.setPosition(point - MainLayer::getInstance()->getPosition());
  // Multiplies the scale the layout chose: 0.8 becomes 0.96.
  layer.run(scaleBy(kZoomSeconds, kZoom));
}

}  // namespace

void MapView::onRun() {
  loadBackground("l_csb/ditu_bj.csb");
  Node* town = loadUI("l_csb/ditu.csb", ALIGNTYPE::Center, SCALETYPE::Contain);
  addScenery();
  markers_ = find(town, "shu");
  buildings_ = find(town, "gk");
  clouds_ = find(this, "yun_root");

  // Needs markers_ to be set, as both the marker and the couple are looked up in it.
  putCoupleOn(playThrough().getLastRoomMUVGAME());
  ParManager::addParticle("particle_ditu.plist", windowCenter());
  scheduleUpdate();
  blinkLights();
}

void MapView::addScenery() {
  const auto addLoop = [this](const std::string& file, ALIGNTYPE align, float speed) {
    addChild(ReaderManager::getActionNodeFromStudioWithTimeSpeed(file, align, SCALETYPE::FitWidth, speed, true));
  };
  addLoop("l_csb/ditu_qiqiu.csb", ALIGNTYPE::Bottom, 1);
  addLoop("l_csb/ditu_deng.csb", ALIGNTYPE::Top, 1);
  addLoop("l_csb/niao_fei.csb", ALIGNTYPE::Top, 0.5f);
}

void MapView::blinkLights() {
  // The first two lights repeat every three seconds, out of step with each other, and the third
  // every two, so the whole pattern returns after six.
  find(this, "bianhua4")->run(repeatForever(fadeIn(1), fadeOut(1), delay(1)));
  find(this, "bianhua5")->run(repeatForever(fadeOut(1), delay(1), fadeIn(1)));
  find(this, "bianhua6")->run(repeatForever(fadeOut(1), fadeIn(1)));
}

void MapView::putCoupleOn(int building) {
  const Node* marker = findChild(markers_, kStepName, building);
  // A number without a marker leaves the couple as it was.
  if (!marker) return;
  Node* couple = find(markers_, "ren");
  couple->setVisible(true);
  couple->setAnchor({0.5f, 0});
  // A tap calls this a second time, and without the stop the old hop would run on beside the new
  // one.
  couple->stopAllActions();
  // With the anchor at the bottom middle, the feet stand half a marker's height above its
  // position: 30 up for a marker 60 high.
  couple->setPosition(marker->getPosition() + marker->getContentSize().at({0, 0.5f}));
  couple->run(repeatForever(jumpBy(1, {0, 0}, kHopHeight)));
}

void MapView::update(float /*seconds*/) {
  for (const Ref<Node>& cloud : clouds_->getChildren()) {
    cloud->shift({-kCloudDriftPerFrame, 0});
    const float halfWidth = cloud->getContentSize().width / 2 * cloud->getScale().x;
    // Waits until the right edge has passed the window's left side, then puts the left edge at the
    // window's right side, so a cloud neither vanishes nor pops up in view. A cloud 200 wide at
    // scale 0.5 has a half width of 50.
    if (clouds_->toWorld(cloud->getPosition() + Vec2{halfWidth, 0}).x < 0) {
      cloud->setX(clouds_->toLocal({windowSize().width, 0}).x + halfWidth);
    }
  }
}

Node* MapView::markerAt(Vec2 point) const {
  // Searches from the last child, so where two circles overlap the later one wins.
  for (const Ref<Node>& marker : markers_->getChildren() | std::views::reverse) {
    if (marker->getName() == kStepName && getIsClickNodeCircle(marker, point, kMarkerDiameter)) return marker;
  }
  return nullptr;
}

Node* MapView::buildingAt(Vec2 point) const {
  for (const Ref<Node>& node : buildings_->getChildren() | std::views::reverse) {
    if (node->getName() != kStepName) continue;
    // The change is made on the node itself, so the room stored later and the level opened both
    // follow the new tag.
    if (node->getTag() > std::ssize(kBuildings)) node->setTag(1);
    const Building* building = buildingOf(node->getTag());
    const bool byOutline = building && !building->outline.empty();
    if (byOutline ? getIsClickColor(node, building->outline, point) : getIsClickNode(node, point)) return node;
  }
  return nullptr;
}

bool MapView::onTouchBegan(const Touch& touch) {
  if (!inputOpen_) return false;
  // Markers come first, so one standing in front of a building takes the tap.
  Node* pressed = markerAt(touch.location);
  if (!pressed) pressed = buildingAt(touch.location);
  if (!pressed) return false;
  setClickNode(pressed);
  return true;
}

void MapView::onTouchEnded(const Touch& touch) {
  // May be null, which getIsClickNode answers with false. A finger that slid off the node before
  // lifting chooses nothing.
  Node* pressed = getClickNode();
  // A second finger that was already down must not choose again.
  if (!inputOpen_ || !getIsClickNode(pressed, touch.location)) return;
  inputOpen_ = false;
  playThrough().setLastRoomMUVGAME(pressed->getTag());
  onSeleteScene(pressed);
  putCoupleOn(pressed->getTag());
}

void MapView::onSeleteScene(Node* chosen) {
  sounds().playClickTool();
  EffectManager::playToFlatToInit(chosen);
  // Read before either layer is moved, so that both grow about the same point.
  const Vec2 focus = chosen->getWorldPosition();
  zoomAbout(*getUINode(), focus);
  zoomAbout(*getUIBgNode(), focus);

  const auto celebrate = [](Node& node) {
    sounds().playEffect("wancheng.mp3");
    ParManager::addParticle("particle/guanka/particle_guanka.plist", &node);
  };
  const auto enter = [building = buildingOf(chosen->getTag())] {
    if (building) ScreenManager::getInstance()->changeScene(building->level, true);
  };
  // The celebration starts as the zoom ends, and the level opens a second later, 1.5 seconds in
  // all.
  chosen->run(sequence(delay(kZoomSeconds), call(celebrate), after(1, enter)));
}

}  // namespace sb
