/*
 * Gives screens and popups their common ground: loading layouts, telling what a finger hits, and
 * opening and closing popups. The constructor routes touches to the virtual handlers, and init
 * calls onRun, where a view builds itself. The hit tests range from a plain box to a circle and to
 * the pixels of a picture. Popups grow and shrink through their UI node, so a popup must have
 * loaded one before it is shown or removed.
 */
#include "shell/view/base_view.h"

#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "shell/router/screen_manager.h"

namespace sb {
namespace {

// Links addGrayLayer to removeSUINode, which finds the backdrop by this name.
constexpr std::string_view kBackdropName = "grayLayer";
constexpr float kPopupSeconds = 0.5f;

// The pixel test samples a square around the finger, most of which must be nearly opaque.
constexpr int kSampleSide = 6;
// Out of 36 samples, so up to six may fall on clear pixels or outside the picture.
constexpr int kSolidSamplesNeeded = 30;
constexpr int kSolidAlpha = 200;

// Accepts null, so a failed lookup can be passed straight to the hit tests. The node's own state
// is tested here, and its parent's through the screen manager.
bool canBeHit(const Node* node) {
  return node && node->isVisible() && node->getOpacity() > 0 && ScreenManager::getScreenNodeVisible(node);
}

int countSolidSamples(const Image& image, Vec2 center) {
  const Vec2 corner = center - kSampleSide / 2.0f;
  int solid = 0;
  for (int across = 0; across < kSampleSide; ++across) {
    for (int up = 0; up < kSampleSide; ++up) {
      const int x = static_cast<int>(corner.x + static_cast<float>(across));
      // Picture rows count down from the top while the point counts up from the bottom. In a
      // picture 100 high, a height of 10 is row 90.
      const int row = image.height() - static_cast<int>(corner.y + static_cast<float>(up));
      if (image.contains(x, row) && image.alpha(x, row) >= kSolidAlpha) ++solid;
    }
  }
  return solid;
}

}  // namespace

BaseView::BaseView(int touchPriority) {
  // A popup that is leaving still keeps touches from what lies beneath it, but acts on none.
  const auto unlessLeaving = [this](void (BaseView::*handler)(const Touch&)) {
    return [this, handler](const Touch& touch) {
      // Calling through the member pointer still reaches the derived view's override.
      if (!leaving_) (this->*handler)(touch);
    };
  };
  setTouchListener({
      .began = [this](const Touch& touch) { return leaving_ || onTouchBegan(touch); },
      .moved = unlessLeaving(&BaseView::onTouchMoved),
      .ended = unlessLeaving(&BaseView::onTouchEnded),
      .cancelled = unlessLeaving(&BaseView::onTouchCancelled),
      .priority = touchPriority,
  });
}

bool BaseView::init() {
  // Called from here and not from the constructor, where a virtual call would not yet reach the
  // derived class.
  onRun();
  return true;
}

void BaseView::tellParent(std::string_view word) const {
  // Without a parent view the word is dropped.
  if (BaseView* owner = parentView()) owner->callback(word);
}

Node* BaseView::loadUI(const std::string& path, ALIGNTYPE align, SCALETYPE scale, Size design) {
  uiNode_ = addChild(ReaderManager::getNodeFromStudio(path, align, scale, design));
  return uiNode_;
}

Node* BaseView::loadBackground(const std::string& path, ALIGNTYPE align, SCALETYPE scale) {
  constexpr int kBackgroundZ = -3;
  uiBgNode_ = addChild(ReaderManager::getNodeFromStudio(path, align, scale), kBackgroundZ);
  return uiBgNode_;
}

bool BaseView::getIsClickNode(const Node* node, Vec2 point) {
  return canBeHit(node) && node->boxContains(point);
}

bool BaseView::getIsClickNodeCircle(const Node* node, Vec2 point, float diameter) {
  if (!canBeHit(node)) return false;
  // Compares in the parent's space, where the node's position is given, so the diameter scales
  // with the parent: 100 under a parent at scale 0.5 covers 50 on the screen. A point that cannot
  // be converted is a miss.
  const std::optional<Vec2> beside = node->getParent() ? node->getParent()->tryToLocal(point) : point;
  return beside && distance(*beside, node->getPosition()) < diameter / 2;
}

bool BaseView::getIsClickColor(const Node* node, std::string_view picture, Vec2 point) {
  // The cheap box test comes first, because the picture is loaded anew for each point that passes
  // it.
  if (!node || !node->boxContains(point)) return false;
  const std::optional<Image> image = Image::load(picture);
  // The local point serves as a pixel position, so the picture must match the node's content size.
  return image && countSolidSamples(*image, node->toLocal(point)) >= kSolidSamplesNeeded;
}

Node* BaseView::childAt(const Node* parent, Vec2 point) {
  if (!parent) return nullptr;
  // Goes from the first child on, so of two that overlap the earlier one is returned.
  for (const Ref<Node>& child : parent->getChildren()) {
    if (getIsClickNode(child, point)) return child;
  }
  return nullptr;
}

Node* BaseView::namedNodeAt(const Node* root, std::initializer_list<std::string_view> names, Vec2 point) {
  // The order of the names is the order of preference. A missing or hidden node is passed over for
  // the next name.
  for (const std::string_view name : names) {
    if (Node* node = find(root, name); getIsClickNode(node, point)) return node;
  }
  return nullptr;
}

Node* BaseView::getYingZi(const Node* node) {
  // A shadow belongs to the sibling that carries the same tag.
  return node ? findChild(node->getParent(), kShadowName, node->getTag()) : nullptr;
}

void BaseView::addGrayLayer() {
  Sprite* backdrop = addChild(make<Sprite>("common/hui.png"));
  backdrop->setName(kBackdropName);
  backdrop->setPosition(windowCenter());
  // Twice the window, so that it still covers when the view is lifted or shifted.
  backdrop->setScale(2.0f * ScreenManager::getScreenStretch(backdrop->getContentSize()));
  backdrop->setOpacity(0);
  backdrop->run(fadeIn(kPopupSeconds));
}

void BaseView::addSUINode(const Ref<BaseView>& popup, ADD_UI_TYPE /*type*/) {
  addChild(popup, 0);
  Node* content = popup->getUINode();
  // Remembered before the content is shrunk to nothing, so it grows back to the size its layout
  // gave it. Only x is kept, so both axes must share one scale.
  const float scale = content->getScale().x;
  content->setScale(0);
  content->run(scaleTo(kPopupSeconds, scale).eased(backOut()));
}

void BaseView::removeSUINode(BaseView* popup, ADD_UI_TYPE /*type*/, std::function<void()> done) {
  // Comes first, so that taps during the closing half second set nothing off.
  popup->beginLeaving();
  // The callback runs while the popup still exists and may remove it itself; the weak handle then
  // skips the second removal.
  auto finish = [leaving = Weak(popup), done = std::move(done)] {
    if (done) done();
    if (leaving) leaving->removeFromParent();
  };
  popup->getUINode()->run(sequence(scaleTo(kPopupSeconds, 0).eased(backIn()), call(std::move(finish))));
  // Fades in the same time as the content shrinks, so both are gone when the popup is removed. A
  // popup without a backdrop skips this.
  if (Node* backdrop = popup->getChildByName(kBackdropName)) backdrop->run(fadeOut(kPopupSeconds));
}

void BaseView::game_pause(Node* node) {
  node->forEachBackToFront([](Node& each) { each.pause(); });
}

void BaseView::game_resume(Node* node) {
  node->forEachBackToFront([](Node& each) { each.resume(); });
}

}  // namespace sb
