/*
 * Builds one constant record per game and hands it out by reference. Zorvik and Lumeth each start
 * from the defaults of GameProfile, set their features and lay their own colours over BasePalette.
 * For creates both records on its first call, whichever game is asked for, and the references stay
 * valid until the program ends.
 */
#include "frame/GameProfile.h"

#include <stdexcept>
#include <string>

namespace Assets::Scripts::Build {

namespace {

using Engine::Color;

// The colours both games share; each record sets the rest.
Crosswords::ScreenPalette BasePalette() {
    Crosswords::ScreenPalette p;
    p.Header = Color::FromRgba8(0xFF, 0xFF, 0xFF);
    p.Divider = Color::FromRgba8(0xD9, 0xDE, 0xE6);
    p.Dim = Color(0.06f, 0.08f, 0.12f, 0.55f);
    p.AccentInk = Color::White();
    return p;
}

// RoundMenuTiles is not set here and keeps its default, false.
GameProfile Zorvik() {
    GameProfile g;
    g.Game = TargetGame::ZorvikCrosswords;
    // The text members are views that own nothing; string literals suit them because they last as
    // long as the program.
    g.TitleTerm = "app_title_zorvik";
    g.Progress = ProgressMeasure::FilledCells;
    g.HasWordJumps = true;
    g.HasDarkMode = true;
    g.HasSolvedPopups = false;
    g.HasMenuIntro = false;
    g.HasKeySounds = true;
    g.HasWinningAnimation = true;
    g.HasProgressPopup = false;
    g.HasStyleOptions = true;
    g.HasOtherApps = true;
    g.HasWhatsNewPopup = true;
    g.HasRatingAndLanguageOptions = false;
    g.SupportEmail = "support@zorvik-crosswords.example";
    g.OnlineCheckUrl = "https://www.zorvik-crosswords.example/";
    g.OnlineCheckSeconds = 5.0f;
    g.RefreshesHintPanelsOnShow = true;
    g.FitsLandscapeKeyRowsToAspect = true;
    // Filled in declaration order: Vertical 436, HorizontalTablet 520, HorizontalMobile 632.
    g.Keyboards = {436.0f, 520.0f, 632.0f};
    // The assignment yields g.Palette itself, so p refers to the record's member and the lines
    // below write into it. The base must come first, as it replaces the whole palette.
    Crosswords::ScreenPalette& p = g.Palette = BasePalette();
    p.Background = Color::FromRgba8(0xE9, 0xEC, 0xF1);
    p.Ink = Color::FromRgba8(0x1F, 0x24, 0x30);
    p.SoftInk = Color::FromRgba8(0x5A, 0x64, 0x78);
    p.Accent = Color::FromRgba8(0x3B, 0x7B, 0xD8);
    p.AccentPressed = Color::FromRgba8(0x2E, 0x63, 0xB0);
    p.Soft = Color::FromRgba8(0xDC, 0xEB, 0xFF);
    p.SoftPressed = Color::FromRgba8(0xC3, 0xDA, 0xF8);
    p.Success = Color::FromRgba8(0x2E, 0x9B, 0x5F);
    // This palette does not start from BasePalette, so Header, Divider, Dim and AccentInk have to
    // be set here as well. A colour added to the base needs its own dark value.
    Crosswords::ScreenPalette& d = g.DarkPalette;
    d.Background = Color::FromRgba8(0x14, 0x17, 0x1D);
    d.Header = Color::FromRgba8(0x1F, 0x23, 0x2B);
    d.Divider = Color::FromRgba8(0x30, 0x36, 0x42);
    d.Ink = Color::FromRgba8(0xE8, 0xEB, 0xF0);
    d.SoftInk = Color::FromRgba8(0x9A, 0xA3, 0xB2);
    d.Accent = Color::FromRgba8(0x4F, 0x8F, 0xEA);
    d.AccentInk = Color::White();
    d.AccentPressed = Color::FromRgba8(0x3D, 0x76, 0xC8);
    d.Soft = Color::FromRgba8(0x26, 0x33, 0x48);
    d.SoftPressed = Color::FromRgba8(0x31, 0x42, 0x5E);
    d.Dim = Color(0.0f, 0.0f, 0.0f, 0.62f);
    d.Success = Color::FromRgba8(0x3F, 0xAE, 0x70);
    return g;
}

// DarkPalette keeps its default contents, in line with HasDarkMode being false.
GameProfile Lumeth() {
    GameProfile g;
    g.Game = TargetGame::LumethCrosswords;
    g.TitleTerm = "app_title_lumeth";
    g.Progress = ProgressMeasure::SolvedCells;
    g.HasWordJumps = false;
    g.HasDarkMode = false;
    g.HasSolvedPopups = true;
    g.HasMenuIntro = true;
    g.RoundMenuTiles = true;
    g.HasKeySounds = false;
    g.HasWinningAnimation = false;
    g.HasProgressPopup = true;
    g.HasStyleOptions = false;
    g.HasOtherApps = false;
    g.HasWhatsNewPopup = false;
    g.HasRatingAndLanguageOptions = true;
    g.SupportEmail = "support@lumeth-crosswords.example";
    g.OnlineCheckUrl = "https://www.lumeth-crosswords.example/";
    g.OnlineCheckSeconds = 5.0f;
    g.RefreshesHintPanelsOnShow = false;
    g.FitsLandscapeKeyRowsToAspect = false;
    // Equal to the defaults of KeyboardHeights, but written out, so changing those defaults does
    // not alter this game.
    g.Keyboards = {426.0f, 570.0f, 680.0f};
    Crosswords::ScreenPalette& p = g.Palette = BasePalette();
    p.Background = Color::FromRgba8(0xE6, 0xEF, 0xEC);
    p.Ink = Color::FromRgba8(0x1E, 0x2B, 0x33);
    p.SoftInk = Color::FromRgba8(0x5B, 0x6B, 0x73);
    p.Accent = Color::FromRgba8(0x1F, 0x9E, 0x89);
    p.AccentPressed = Color::FromRgba8(0x17, 0x7E, 0x6D);
    p.Soft = Color::FromRgba8(0xD9, 0xF3, 0xEC);
    p.SoftPressed = Color::FromRgba8(0xBE, 0xE6, 0xDA);
    // The same colour as Accent, held separately: changing one leaves the other as it is.
    p.Success = Color::FromRgba8(0x1F, 0x9E, 0x89);
    return g;
}

}  // namespace

const GameProfile& GameProfile::For(TargetGame game) {
    static const GameProfile zorvik = Zorvik();
    static const GameProfile lumeth = Lumeth();
    switch (game) {
        case TargetGame::ZorvikCrosswords: return zorvik;
        case TargetGame::LumethCrosswords: return lumeth;
    }
    // Reached only by a value that matches no case; it is printed as a number, since it may have
    // no name.
    throw std::invalid_argument("Not supported target game: " + std::to_string(static_cast<int>(game)));
}

}  // namespace Assets::Scripts::Build
