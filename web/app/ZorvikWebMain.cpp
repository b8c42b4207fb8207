/*
 * Entry point that starts the web game with one fixed target.
 */
#include "web/app/WebGame.h"

int main() { return Crosswords::Web::RunWebGame(Assets::Scripts::Build::TargetGame::ZorvikCrosswords); }
