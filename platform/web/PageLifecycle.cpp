// What the page tells the game outside its frames. A hidden page gets no
// animation frames (a phone switching to another app), so the SDL event saying
// so would wait until it is shown again: web/pre.js calls this at once, and
// whatever the store holds goes to the browser's storage before the browser
// may discard the page.

#include <emscripten.h>

#include "platform/store/PlayerPrefs.h"

extern "C" EMSCRIPTEN_KEEPALIVE void cw_page_hidden() { Engine::PlayerPrefs::Store().Flush(); }
