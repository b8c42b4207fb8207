#pragma once
// Opens links with SDL_OpenURL (xdg-open on a desktop). SDL cannot report a
// failure, so the link is logged first.

#include "platform/ui/IUrlOpener.h"

namespace Engine {

class SdlUrlOpener final : public IUrlOpener {
public:
    void Open(std::string_view url) override;
};

}  // namespace Engine
