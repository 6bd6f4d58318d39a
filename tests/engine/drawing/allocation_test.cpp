/*
 * Replaces the global operator new and delete with versions that count, then checks that a running
 * scene stops allocating once it has warmed up. The scene mixes actions, widgets, a fade and
 * particles, and each frame is stepped, drawn and finished.
 */
#include <cstdlib>
#include <new>

#include "engine/action/actions.h"
#include "engine/director.h"
#include "engine/drawing/drawing_test.h"
#include "engine/particle/particle_system.h"
#include "engine/storage/files.h"
#include "engine/widget/panel.h"
#include "engine/widget/progress_bar.h"
#include "engine/widget/text.h"
#include "engine/widget/tiled_fade.h"
#include "support/temporary_folder.h"

// The sanitizer has an allocator of its own, which must stay in place.
#ifndef __SANITIZE_ADDRESS__

namespace {
// Kept per thread, so that what other threads allocate does not upset the count.
thread_local int allocations = 0;
}

// Not inlined, or the compiler takes the pairs of calls for mismatched ones.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size)) return block;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  std::free(block);
}

// The language may call this sized form instead of the plain one, so both must give back to free()
// what malloc() handed out.
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

namespace sb {
namespace {

using AllocationTest = DrawingTest;

TEST_F(AllocationTest, AFrameThatCreatesNothingAllocatesNothing) {
  Panel* panel = root_->addChild(make<Panel>(Size{50, 50}));
  // A round lasts 0.2 seconds and ends where it began, so the actions start over within the
  // measured half second.
  add(panel, marked())->run(repeatForever(moveBy(0.1f, {5, 5}), spawn(moveBy(0.1f, {-5, -5}), rotateBy(0.1f, 30))));
  root_->addChild(make<ProgressBar>(make<Texture>(marked())))->setPercent(80);
  root_->addChild(make<Text>("Something blue"))->setOpacity(200);
  TiledFade* curtain = root_->addChild(make<TiledFade>());
  add(curtain, marked());
  curtain->dissolve(10, 8, 8);
  const TemporaryFolder folder;
  Files::getInstance().setResourceRoot(folder.path());
  ASSERT_TRUE(marked().savePng(folder / "speck.png"));
  Files::write(
      folder / "stream.plist",
      "<plist><dict><key>picture</key><string>speck.png</string><key>rate</key><real>60</real></dict></plist>");
  root_->addChild(make<ParticleSystem>("stream.plist"));
  Director::getInstance()->runScene(root_);
  const auto play = [this] {
    for (int i = 0; i < 30; ++i) {
      Director::getInstance()->step();
      draw();
      renderer_.finish();
    }
  };

  // The first 30 frames may allocate, for things made on first use; only the second 30 are held to
  // none.
  play();
  const int before = allocations;
  play();
  EXPECT_EQ(allocations, before);
  Director::getInstance()->runScene(nullptr);
}

}  // namespace
}  // namespace sb

#endif
