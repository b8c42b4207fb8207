#pragma once
// The keys the game asks about. The Android back key arrives as Escape.

#include <string_view>

namespace Engine {

enum class KeyCode {
    None = 0,
    Escape,
    Backspace,
    Space,
    Tab,
    Return,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};

// "Escape", "BackSpace", "Space", "Tab", "Return", "Delete", "Left", "Right",
// "Up", "Down" or a single letter (either case); None when unknown.
KeyCode ParseKeyCode(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace Engine
