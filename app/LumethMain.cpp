/*
 * Runs LumethCrosswords with its compiled-in icon and exits with RunGame's result.
 */
#include "app/GameApplication.h"
#include "app/WindowIcon.h"

int main(int argc, char** argv) {
    return Crosswords::App::RunGame(Assets::Scripts::Build::TargetGame::LumethCrosswords, Crosswords::App::WindowIcon(),
                                    argc, argv);
}
