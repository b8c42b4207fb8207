#pragma once
// Runs one of the two games in the SDL2 back end: reads the command line (the
// back end's options and the game's own --difficulty Easy|Normal|Difficult,
// which opens straight on that difficulty's current puzzle instead of the menu),
// finds the game's assets (--assets, or the folder beside the executable),
// reads the game's own build targets, registers the splash and main scenes and
// runs. --help lists the options, --version prints the version.

#include <span>

#include "frame/TargetGame.h"

namespace Crosswords::App {

// `iconPng`: the window icon, a PNG file's bytes.
int RunGame(Assets::Scripts::Build::TargetGame game, std::span<const unsigned char> iconPng, int argc, char** argv);

}  // namespace Crosswords::App
