/*
 * Runs the actions of one node frame by frame. beginFrame has to precede advance, because it fixes
 * how many actions the frame serves. Stopping only marks an action, and beginFrame alone erases,
 * so indices stay valid while advance calls into actions.
 */
#include "engine/action/action_list.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace sb {

void ActionList::add(Action action, std::optional<int> tag) {
  running_.push_back(std::make_unique<Running>(Running{std::move(action), tag}));
}

void ActionList::stop(int tag) {
  // Every action with this tag is marked; one without a tag never matches.
  for (const auto& running : running_) running->ended |= running->tag == tag;
}

void ActionList::stopAll() {
  for (const auto& running : running_) running->ended = true;
}

bool ActionList::isRunning(int tag) const {
  return std::ranges::any_of(running_, [tag](const auto& running) { return !running->ended && running->tag == tag; });
}

bool ActionList::isRunning() const {
  return std::ranges::any_of(running_, [](const auto& running) { return !running->ended; });
}

bool ActionList::beginFrame() {
  std::erase_if(running_, [](const auto& running) { return running->ended; });
  ready_ = running_.size();
  return ready_ > 0;
}

void ActionList::advance(Node& node, double seconds) {
  // The node is checked before each action, since the one before may have removed it.
  for (std::size_t i = 0; i < ready_ && node.isActive(); ++i) {
    Running& running = *running_[i];
    if (running.ended) continue;
    if (!running.elapsed) running.action->start(node);
    running.elapsed = running.elapsed.value_or(0) + seconds;
    const double duration = running.action->duration();
    // After 30 frames of 1/60 s the sum may fall just short of 0.5. The tolerance still ends a
    // half-second action there, and seek gets exactly 0.5.
    const bool last = *running.elapsed >= duration - ActionStep::kTimeTolerance;
    running.action->seek({node, running.ended}, last ? duration : *running.elapsed);
    running.ended |= last;
  }
}

}  // namespace sb
