// The `tarnwick` program: the game, run in the directory that holds its data files.
#include "shell/game_app.h"

int main(int argc, char** argv) { return tarnwick::GameApp::Run(argc, argv); }
