#pragma once
// The shared online flag: whether the last check reached the game's web site.
// Every system that needs it reads it; only OnlineStatusSystem writes it.

#include <string_view>

namespace Crosswords {

class OnlineStatusData {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.OnlineStatusData";

    // False at start: each run begins offline.
    bool IsOnline = false;
};

}  // namespace Crosswords
