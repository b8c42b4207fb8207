#pragma once
// Decides the screen type and the landscape keyboard in force at start-up,
// sizes the phone landscape key rows by the aspect ratio (ZorvikCrosswords),
// collects every keyboard of the gameplay canvas and has each show the clue of
// the selected word. When a crossword starts, it has every shown keyboard lay
// its contents out anew.

#include <string_view>

namespace Crosswords {

class LayoutData;

class KeyboardsSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.KeyboardsSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&KeyboardsSystem::LayoutData);
    }

    Crosswords::LayoutData* LayoutData = nullptr;

    // Screen type, landscape keyboard, (ZorvikCrosswords) phone row width, then
    // the keyboards of the gameplay canvas (inactive ones included) into
    // LayoutData.Keyboards, each subscribed to the selected word.
    void Initialize();
    // Every keyboard whose object is active is deactivated and at once
    // activated again; inactive keyboards stay inactive.
    void OnCrosswordStarted();

    // The aspect ratio and phone-row rules, on their own.
    static float AspectRatioOf(int screenWidth, int screenHeight);
    static bool IsTabletAspectRatio(float aspectRatio);
    static float HorizontalKeyboardRowsWidth(float aspectRatio);

    static constexpr double TabletAspectRatioLimit = 1.4;
    static constexpr float RowsMinWidth = 2550.0f;
    static constexpr float RowsMaxWidth = 3430.0f;
    static constexpr float RowsMinAspectRatio = 1.775f;
    static constexpr float RowsAspectRatioRange = 0.3950001f;

private:
    void InitializeScreenType();
    void InitializeHorizontalKeyboard();
    void InitializeHorizontalKeyboardRows();
    void CollectKeyboards();
};

}  // namespace Crosswords
