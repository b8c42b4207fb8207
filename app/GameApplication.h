#pragma once
// Runs one of the two games in the SDL2 back end: reads the game's own build
// targets, registers the splash and main scenes and hands the command line to
// the back end (see --help). Two options are the game's own:
//   --difficulty Easy|Normal|Difficult   the difficulty played (default Easy)
//   --assets DIR                         another assets folder

#include "frame/TargetGame.h"

namespace Crosswords::App {

int RunGame(Assets::Scripts::Build::TargetGame game, int argc, char** argv);

}  // namespace Crosswords::App
