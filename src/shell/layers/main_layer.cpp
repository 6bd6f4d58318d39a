/*
 * Holds the current screen and answers the back key: an open app wall comes first, then the exit
 * dialog, of which only one opens at a time.
 */
#include "shell/layers/main_layer.h"

#include "shell/hooks.h"
#include "shell/state/local_manager.h"
#include "shell/view/canvas.h"

namespace sb {

MainLayer::MainLayer() {
  setKeyListener(onKeyReleased);
}

void MainLayer::addUINode(const Ref<Node>& screen) {
  if (screen) uiNode_ = addChild(screen, 0);
}

void MainLayer::onKeyReleased(Key key) {
  if (key != Key::Back || !LocalManager::hasConsent()) return;
  Node* scene = runningScene();
  if (Node* wall = scene->getChildByName(kAppWallName)) {
    // Even without this hook, the wall keeps the exit dialog from opening.
    if (hooks().closeAppWall) hooks().closeAppWall(*wall);
    return;
  }
  if (scene->getChildByName(kExitDialogName)) return;
  if (const Ref<Node> dialog = buildView(hooks().exitDialog)) {
    dialog->setName(kExitDialogName);
    scene->addChild(dialog);
  }
}

}  // namespace sb
