#pragma once
// Reads the device's safe area into the shared SafeAreaData: at start-up and
// each time the layout turns to another orientation.

#include <string_view>

namespace Crosswords {

class SafeAreaData;

class SafeAreaSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.SafeAreaSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&SafeAreaSystem::SafeAreaData);
    }

    Crosswords::SafeAreaData* SafeAreaData = nullptr;

    void Initialize() { UpdateSafeArea(); }
    // Copies the device's safe area and screen size; logs "Update Safe Area: {rect}".
    void UpdateSafeArea();
    void OnScreenOrientationChanged() { UpdateSafeArea(); }
};

}  // namespace Crosswords
