// The start-up benchmark's floor in the browser: the least emscripten program of the page's build and flags
// that puts up the same nine controls in the same places and binds the button, nothing else.
#include <emscripten.h>

// The page's side, in floor.js.
extern "C" void floorBuild();

extern "C" EMSCRIPTEN_KEEPALIVE void floorClick() {}

int main() {
    floorBuild();
}
