#pragma once
// Hands a link to the system (browser, store application, mail application).

#include <string_view>

namespace Engine {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void Open(std::string_view url) = 0;
};

}  // namespace Engine
