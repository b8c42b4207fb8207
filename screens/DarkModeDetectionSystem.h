#pragma once
// Keeps the device's dark mode in the shared record: read at start-up and
// again whenever the game comes back from the background, announced with
// DeviceDarkModeChanged when it changed.

#include <memory>
#include <string_view>

namespace Crosswords {

class DarkModeData;

class DarkModeDetectionSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.DarkModeDetectionSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&DarkModeDetectionSystem::Data);
    }

    DarkModeData* Data = nullptr;

    void Initialize();
    static bool IsDarkModeNow();
    void CheckOnChanges();

private:
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Crosswords
