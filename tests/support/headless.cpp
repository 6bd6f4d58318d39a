// Linked into every test program and the driver, so that it needs no display or sound device however it is started.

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
