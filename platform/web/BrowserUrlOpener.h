#pragma once
// Opens links in a new browser tab. Engine::Url lets only https, http and
// mailto links reach it.

#include "platform/ui/IUrlOpener.h"

namespace Engine {

class BrowserUrlOpener final : public IUrlOpener {
public:
    void Open(std::string_view url) override;
};

}  // namespace Engine
