#pragma once
// Font files found through fontconfig by family name and weight. Fontconfig
// always answers with some font, the nearest it has; a family it does not have
// is reported as an error naming that family instead of drawing with a stranger.

#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/core/LoadResult.h"
#include "platform/sdl/FontRequest.h"

namespace Engine {

class FontconfigLookup {
public:
    // Loads the system's font configuration (fonts.conf and the font cache).
    FontconfigLookup();
    ~FontconfigLookup();
    FontconfigLookup(const FontconfigLookup&) = delete;
    FontconfigLookup& operator=(const FontconfigLookup&) = delete;

    // The path of the font file of the family, in the nearest weight it has.
    LoadResult<std::string> Find(const FontRequest& request) const;

private:
    FcConfig* _config = nullptr;
};

}  // namespace Engine
