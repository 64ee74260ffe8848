// The application object: one QApplication, one GameState, one main window run to its end.
#include "shell/game_app.h"

#include <QApplication>
#include <QDir>

#include <SDL.h>

#include <memory>

#include "board/game_state.h"
#include "shell/game_window.h"
#include "shell/language.h"
#include "shell/window_title.h"
#include "shell/wiring.h"

namespace tarnwick {

int GameApp::Run(int argc, char** argv) {
    // The sound player starts SDL; SDL would otherwise take SIGINT and SIGTERM for itself and
    // the program could no longer be stopped by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName("tarnwick");
    // The game's data, its translations among them, are in its working directory.
    InstallTranslations(QDir::currentPath());
    InstallEmptyTitleKeeper();
    wiring::InitResources();
    auto g = std::make_unique<GameState>();
    int result = 0;
    {
        GameWindow window(*g);
        result = window.Run();
    }
    return result == -1 ? 1 : 0;
}

}  // namespace tarnwick
