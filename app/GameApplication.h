#pragma once
// Runs one of the two games: reads the game's own build targets, registers the
// splash and main scenes and drives the frames. Until a window exists it runs
// headlessly for a number of frames with a pushed clock, reports what it built
// and returns.
//
// Options: --frames N (frames to run, default 3; the main scene is built in
// the second frame), --assets DIR (another assets folder).

#include "frame/TargetGame.h"

namespace Crosswords::App {

int RunGame(Assets::Scripts::Build::TargetGame game, int argc, char** argv);

}  // namespace Crosswords::App
