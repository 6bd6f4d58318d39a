#pragma once

#include <gmock/gmock.h>

#include "player/hand.h"
#include "player/sight.h"
#include "shell/bridge/native_callbacks.h"
#include "shell/hooks.h"
#include "shell/router/screen_manager.h"
#include "shell/view/base_view.h"

namespace sb {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Stands in for a level or a popup: it takes every touch and counts the ones that end.
template <class Base = BaseView>
class Probe : public Base {
 public:
  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch&) override { ++taps; }

  int taps = 0;
};

/// The game with a silent phone and with probes in place of everything that is built on the shell.
class ShellGame : public Game {
 public:
  explicit ShellGame(Options options = {}, bool agreed = true)
      : Game({.options = std::move(options), .agreed = agreed, .manual = true}) {
    const ViewFactory probe = [] { return create<Probe<>>(); };
    hooks() = {.screenshotPopup = probe, .exitDialog = probe};
    for (const int level : {3, 6, 7, 8, 9, 10, 11, 12, 13, 14}) hooks().screens[CURRENTSCENE{level}] = probe;
  }

  void open(CURRENTSCENE scene) { Game::open(static_cast<int>(scene)); }
  static void request(CURRENTSCENE scene) { ScreenManager::getInstance()->changeScene(scene, true); }
  static CURRENTSCENE current() { return ScreenManager::getInstance()->currentScene; }
  static Probe<>* level() { return dynamic_cast<Probe<>*>(sight::screen()); }

  void tap(Vec2 point) { Hand(*this).tap(point); }
  void tap(const Node* node) {
    ASSERT_TRUE(node) << "there is nothing to tap";
    tap(sight::pointOf(*node));
  }
  /// Taps a button of the bar, and lets the bar come to rest.
  void press(const std::string& button) {
    tap(barButton(button));
    wait(0.45);
  }
  static Node* barButton(const std::string& button) { return sight::findPicture("mainbtn_" + button + ".png"); }

  static void report(std::string_view className, std::string_view method, std::string_view text = {}) {
    ASSERT_TRUE(deliverNativeCallback(className, method, text));
  }
};

inline Node* addNode(Node& parent, std::string_view name, int tag = -1, Size size = {100, 100}) {
  Node* node = parent.addChild(make<Node>());
  node->setName(name);
  node->setTag(tag);
  node->setContentSize(size);
  return node;
}

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return distance(arg, Vec2(x, y)) < 0.05f;
}

}  // namespace sb
