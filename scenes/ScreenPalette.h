#pragma once
// The colours of the screens and popups of each game.

#include "frame/TargetGame.h"
#include "platform/core/Color.h"

namespace Crosswords::Scenes {

struct ScreenPalette {
    Engine::Color Background;    // behind the grid
    Engine::Color Header;        // the header bar and the popup cards
    Engine::Color Divider;       // hairlines
    Engine::Color Ink;           // titles and labels
    Engine::Color SoftInk;       // secondary texts
    Engine::Color Accent;        // main buttons and badges
    Engine::Color AccentInk;     // text on the accent colour
    Engine::Color Soft;          // quiet buttons, the clue bar of the popup
    Engine::Color SoftPressed;
    Engine::Color AccentPressed;
    Engine::Color Dim;           // over the screen behind a popup
    Engine::Color Success;       // the solved popups

    static ScreenPalette For(Assets::Scripts::Build::TargetGame game) {
        using Engine::Color;
        ScreenPalette p;
        p.Header = Color::FromRgba8(0xFF, 0xFF, 0xFF);
        p.Divider = Color::FromRgba8(0xD9, 0xDE, 0xE6);
        p.Dim = Color(0.06f, 0.08f, 0.12f, 0.55f);
        p.AccentInk = Color::White();
        if (game == Assets::Scripts::Build::TargetGame::LumethCrosswords) {
            p.Background = Color::FromRgba8(0xE6, 0xEF, 0xEC);
            p.Ink = Color::FromRgba8(0x1E, 0x2B, 0x33);
            p.SoftInk = Color::FromRgba8(0x5B, 0x6B, 0x73);
            p.Accent = Color::FromRgba8(0x1F, 0x9E, 0x89);
            p.AccentPressed = Color::FromRgba8(0x17, 0x7E, 0x6D);
            p.Soft = Color::FromRgba8(0xD9, 0xF3, 0xEC);
            p.SoftPressed = Color::FromRgba8(0xBE, 0xE6, 0xDA);
            p.Success = Color::FromRgba8(0x1F, 0x9E, 0x89);
        } else {
            p.Background = Color::FromRgba8(0xE9, 0xEC, 0xF1);
            p.Ink = Color::FromRgba8(0x1F, 0x24, 0x30);
            p.SoftInk = Color::FromRgba8(0x5A, 0x64, 0x78);
            p.Accent = Color::FromRgba8(0x3B, 0x7B, 0xD8);
            p.AccentPressed = Color::FromRgba8(0x2E, 0x63, 0xB0);
            p.Soft = Color::FromRgba8(0xDC, 0xEB, 0xFF);
            p.SoftPressed = Color::FromRgba8(0xC3, 0xDA, 0xF8);
            p.Success = Color::FromRgba8(0x2E, 0x9B, 0x5F);
        }
        return p;
    }
};

}  // namespace Crosswords::Scenes
