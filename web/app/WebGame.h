#pragma once
// Runs one of the two games in a browser page: its assets and fonts are the
// page's data package (/assets, /fonts), its data folder is the page's stored
// folder, and the browser's back end (platform/web) runs the frames. Returns
// only when start-up failed (the exit code); otherwise the page goes on.

#include "frame/TargetGame.h"

namespace Crosswords::Web {

int RunWebGame(Assets::Scripts::Build::TargetGame game);

}  // namespace Crosswords::Web
