#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/sprite.h"

namespace sb {

/// A picture in a `Menu` that calls its handler, with itself as the sender, when it is tapped.
class MenuItem : public Sprite {
 public:
  using Handler = std::function<void(Node* sender)>;

  MenuItem(const std::string& picture, Handler handler) : Sprite(picture), handler_(std::move(handler)) {}

  void activate() { handler_(this); }

 private:
  Handler handler_;
};

/// A group whose `MenuItem` children are buttons. It follows one finger at a time, and the item under that finger
/// when it lifts is the one tapped. A hidden menu or item takes nothing.
class Menu : public Node {
 public:
  Menu();

 protected:
  void onExit() override { tracking_ = false; }

 private:
  MenuItem* itemAt(Vec2 location) const;

  bool tracking_ = false;
};

}  // namespace sb
