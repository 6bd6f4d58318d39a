// Linked into every test program, so that it needs no display or sound device however it is started.

#include <cstdlib>

namespace {

[[maybe_unused]] const bool kHeadless = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Tests run side by side; a rasteriser thread per core in each would only fight the others.
  setenv("LP_NUM_THREADS", "2", 0);
  return true;
}();

}  // namespace

// These libraries keep caches and driver state until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libEGL\nleak:_dri.so\nleak:libLLVM\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
  return "print_suppressions=0";
}
