// The application object: makes the process-wide records and runs the main window to its end.
#pragma once

namespace tarnwick {

class GameApp {
public:
    // Runs the game; returns the program's exit status (1 after a fatal start-up, else 0).
    static int Run(int argc, char** argv);
};

}  // namespace tarnwick
