/*
 * Loads a scene file, scales its root to the window, then positions it, and on request runs the
 * file's timeline on it. The looping loader calls the one with a speed, which calls the plain one,
 * so a failed load comes back through all of them as null.
 */
#include "shell/view/reader_manager.h"

#include "engine/loader/scene_file.h"
#include "shell/router/screen_manager.h"

namespace sb {
namespace {

// Stretch passes a factor for each axis and may distort the picture; the other rules that scale
// use one factor for both. None keeps the scale that the root was loaded with.
void fit(Node& root, SCALETYPE rule, Size design) {
  const Vec2 stretch = ScreenManager::getScreenStretch(design);
  switch (rule) {
    case SCALETYPE::None:
      return;
    case SCALETYPE::Cover:
      return root.setScale(ScreenManager::getScreenBigScale(design));
    case SCALETYPE::Contain:
      return root.setScale(ScreenManager::getScreenSmallScale(design));
    case SCALETYPE::Stretch:
      return root.setScale(stretch);
    case SCALETYPE::FitWidth:
      return root.setScale(stretch.x);
    case SCALETYPE::FitHeight:
      return root.setScale(stretch.y);
  }
}

void place(Node& root, ALIGNTYPE rule, Size design) {
  // Puts a point of the root on the same point of the window.
  const auto pin = [&root](Vec2 fraction) {
    // Anchor and position use the same fraction, so the result does not depend on the root's
    // scale.
    root.setAnchor(fraction);
    root.setPosition(windowSize().at(fraction));
  };
  // Keeps the file's anchor, and leaves that share of the spare room to the left and below.
  const auto push = [&root, design](Vec2 share) {
    // With a window 1000 wide, a design width of 680 and scale 1, a share of 0.5 gives x = 500 -
    // 340 = 160. Content larger than the window gives a negative offset, which splits the overhang
    // by the same share.
    root.setPosition(windowSize().at(share) - design.at(share) * root.getScale());
  };
  switch (rule) {
    case ALIGNTYPE::Origin:
      return push({0, 0});
    case ALIGNTYPE::Center:
      return pin({0.5f, 0.5f});
    case ALIGNTYPE::BottomLeft:
      return pin({0, 0});
    case ALIGNTYPE::TopLeft:
      return push({0, 1});
    case ALIGNTYPE::Left:
      return push({0, 0.5f});
    case ALIGNTYPE::Top:
      return push({0.5f, 1});
    case ALIGNTYPE::BottomRight:
      return push({1, 0});
    case ALIGNTYPE::TopRight:
      return push({1, 1});
    case ALIGNTYPE::Right:
      return push({1, 0.5f});
    case ALIGNTYPE::Bottom:
      return pin({0.5f, 0});
  }
}

}  // namespace

Ref<Node> ReaderManager::getNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale, Size design) {
  Ref<Node> root = loadScene(path);
  if (root) {
    // Scaling comes first, because push reads the root's scale.
    fit(*root, scale, design);
    place(*root, align, design);
  }
  return root;
}

Ref<Node> ReaderManager::getActionNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale, bool loop,
                                                 Size design) {
  return getActionNodeFromStudioWithTimeSpeed(path, align, scale, 1, loop, design);
}

Ref<Node> ReaderManager::getActionNodeFromStudioWithTimeSpeed(const std::string& path, ALIGNTYPE align, SCALETYPE scale,
                                                              float speed, bool loop, Size design) {
  Ref<Node> root = getNodeFromStudio(path, align, scale, design);
  if (root) root->run(timeline(path, {.loop = loop, .speed = speed}));
  return root;
}

}  // namespace sb
