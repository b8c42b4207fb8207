/*
 * Translates between key codes and their names, with a table for the special keys and arithmetic
 * for the letters. The returned names view static text, so they stay valid.
 */
#include "platform/ui/KeyCode.h"

#include <array>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

constexpr std::array<std::pair<KeyCode, std::string_view>, 10> Named{{
    {KeyCode::Escape, "Escape"},
    {KeyCode::Backspace, "BackSpace"},
    {KeyCode::Space, "Space"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::LeftArrow, "Left"},
    {KeyCode::RightArrow, "Right"},
    {KeyCode::UpArrow, "Up"},
    {KeyCode::DownArrow, "Down"},
}};

constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

KeyCode ParseKeyCode(std::string_view name) {
    for (auto [key, text] : Named)
        if (text == name) return key;
    // The cast matters because isalpha is undefined for negative char values, which bytes beyond
    // ASCII can have.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        // Relies on A to Z being consecutive in KeyCode: "c" gives index 2 and so KeyCode::C.
        int index = std::toupper(static_cast<unsigned char>(name[0])) - 'A';
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + index);
    }
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    for (auto [k, text] : Named)
        if (k == key) return text;
    int index = static_cast<int>(key) - static_cast<int>(KeyCode::A);
    if (index >= 0 && index < 26) return Letters.substr(static_cast<std::size_t>(index), 1);
    return "None";
}

}  // namespace Engine
