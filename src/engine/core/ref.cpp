#include "engine/core/ref.h"

#include <vector>

namespace sb {
namespace {

// Never destroyed: what is still in it at exit may depend on services that are gone by then.
std::vector<Ref<Object>>& keptObjects() {
  static auto* kept = new std::vector<Ref<Object>>;
  return *kept;
}

}  // namespace

void Object::release() {
  if (--references_ > 0) return;
  // Before the destructors run, so that they never see a half-destroyed object through a weak handle.
  if (alive_) *alive_ = false;
  delete this;
}

const std::shared_ptr<bool>& Object::lifeSign() {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

void keepUntilFrameEnd(Ref<Object> object) {
  keptObjects().push_back(std::move(object));
}

void releaseKeptObjects() {
  // One at a time, as a destructor may add to the list.
  for (auto& kept = keptObjects(); !kept.empty();) {
    const Ref<Object> last = std::move(kept.back());
    kept.pop_back();
  }
}

}  // namespace sb
