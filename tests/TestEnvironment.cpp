// Linked into every test program: tests run without a display or sound card, against the source
// tree's assets, whether started by CTest or by hand.
#include <cstdlib>

namespace {

const bool environmentSet = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("PLATFORMER_ASSETS", PLATFORMER_ASSETS_DIR, 0);
    return true;
}();

}  // namespace
