#pragma once
// The fixed colours of letter states, the same in every grid style and look.
// One component of the scene holds them; it registers itself as the one
// instance when it is created, and code reads the colours through the static
// accessors. Without an instance the built-in colours below serve (logged once).

#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"

namespace Crosswords {

class UISettings : public Engine::Cloneable<UISettings> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.UISettings";

    static constexpr Engine::Color BuiltInSolvedCellTextColor = Engine::Color::FromRgba8(0x1F, 0x9A, 0x5C);
    static constexpr Engine::Color BuiltInErrorCellTextColor = Engine::Color::FromRgba8(0xD9, 0x30, 0x25);
    static constexpr Engine::Color BuiltInErrorColor = Engine::Color::FromRgba8(0xFF, 0xD6, 0xD2);

    // Template values.
    Engine::Color solvedCellTextColor = BuiltInSolvedCellTextColor;
    Engine::Color errorCellTextColor = BuiltInErrorCellTextColor;
    Engine::Color errorColor = BuiltInErrorColor;

    // The registered instance, or null.
    static UISettings* Instance();

    // Letter colour of a solved cell.
    static Engine::Color SolvedCellTextColor();
    // Letter colour of a wrong letter.
    static Engine::Color ErrorCellTextColor();
    // Background of a wrong letter.
    static Engine::Color ErrorColor();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The instance, or null after logging its absence once.
    static const UISettings* Settings();
};

}  // namespace Crosswords
