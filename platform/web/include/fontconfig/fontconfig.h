#pragma once
// The browser build has no fontconfig: platform/sdl's font lookup is answered
// from the fonts bundled with the page (platform/web/BundledFontLookup.cpp).
// Only the handle type its header names is declared here.

typedef struct _FcConfig FcConfig;
