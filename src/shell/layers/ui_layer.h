#pragma once

#include "shell/singleton.h"
#include "shell/view/base_view.h"

namespace sb {

/// The root layer of popups, above the button bar. The curtain's clearing step empties it.
class UiLayer : public BaseView, public Singleton<UiLayer> {
 public:
  /// Adds a popup for which the caller has hidden the banner.
  void addHideBannerUI(const Ref<Node>& popup) { addChild(popup, 0); }
  /// Removes such a popup and asks for the banner again.
  void removeHideBannerUI(Node* popup);
};

}  // namespace sb
