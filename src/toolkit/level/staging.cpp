/*
 * Bundles short node effects for levels: covered view changes, fades, hops, looping sounds and
 * particle endings. Most calls set a node's state at once or start an action on it and return; the
 * action then finishes the work, including any clean-up such as hiding the node.
 */
#include "toolkit/level/staging.h"

#include "engine/action/actions.h"
#include "shell/effects/effect_manager.h"
#include "shell/effects/particle_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/view/find.h"
#include "shell/view/reader_manager.h"

namespace sb {

void changeView(Node& owner, std::function<void()> swap, std::function<void()> next) {
  constexpr float kUntilCovered = 0.5f;
  constexpr float kUntilClear = 1.5f;
  EffectManager::addChangeView();
  Action covered = after(kUntilCovered, std::move(swap));
  // The two waits add up: `next` runs 0.5 + 1.5 = 2 seconds after the call.
  owner.run(next ? sequence(std::move(covered), after(kUntilClear, std::move(next))) : std::move(covered));
}

void hideNamed(Node* root, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (Node* node = find(root, name)) node->setVisible(false);
  }
}

void hideChildren(Node* node) {
  if (!node) return;
  for (const Ref<Node>& child : node->getChildren()) child->setVisible(false);
}

void showTransparent(Node* node) {
  if (!node) return;
  node->setVisible(true);
  node->setOpacity(0);
}

void fadeInFromNothing(Node* node, float seconds, int opacity) {
  showTransparent(node);
  // The call above checks for null itself, so the check is needed again here.
  if (node) node->run(fadeTo(seconds, opacity));
}

void fadeOutAndHide(Node* node, float seconds) {
  if (!node) return;
  node->stopAllActions();
  // The instant fade-in comes after the hiding, so the restored opacity is not seen.
  node->run(sequence(fadeOut(seconds), hide(), fadeIn(0)));
}

void stopBlinking(Node* place) {
  if (!place) return;
  place->stopAllActions();
  // A blink can be stopped at any opacity, so full opacity is set by hand.
  place->setOpacity(kOpaque);
}

void moveOnto(Node* node, const Node* marker) {
  // World positions let the two have different parents.
  if (node && marker) node->setWorldPosition(marker->getWorldPosition());
}

void hopIn(Node* node, float height) {
  if (!node) return;
  EffectManager::playBySmallToBig(node);
  node->run(jumpBy(EffectManager::kPopSeconds, {0, 0}, height));
}

Node* addAnimation(Node& parent, const std::string& file, bool loop) {
  return parent.addChild(ReaderManager::getActionNodeFromStudio(file, ALIGNTYPE::Origin, SCALETYPE::None, loop));
}

Action loopSound(float seconds, std::string_view file) {
  // Both steps keep their own copy of the name, because the caller's text may be gone when they
  // run.
  return sequence(call([file = std::string(file)] { sounds().playLoopEffect(file); }),
                  after(seconds, [file = std::string(file)] { sounds().stopLoopEffect(file); }));
}

void finishParticles(Node* particles, float seconds) {
  ParManager::letDieOut(dynamic_cast<ParticleSystem*>(particles), seconds);
}

}  // namespace sb
