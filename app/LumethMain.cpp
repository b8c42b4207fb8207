#include "app/GameApplication.h"

int main(int argc, char** argv) {
    return Crosswords::App::RunGame(Assets::Scripts::Build::TargetGame::LumethCrosswords, argc, argv);
}
