// Calls into the other rooms: game commands, deal, zoom popup, Hall of Fame, saved games, sounds.
#include "shell/wiring.h"

#include <QWidget>

#include <filesystem>
#include <memory>

#include "board/commands.h"
#include "board/play.h"
#include "board/rules.h"
#include "halloffame/hall_of_fame.h"
#include "render/render_resources.h"
#include "render/tile_zoom_window.h"
#include "shell/content_resources.h"
#include "shell/lost_board_watch.h"
#include "shell/savegame_dialogs.h"
#include "shell/sound_player.h"

namespace tarnwick::wiring {


// Sets up the painter's resources, then the bundled content, then the font substitutions, each
// once.
void InitResources() {
    InitRenderResources();
    InitContentResources();
    InstallFontSubstitutions();
}

// Returns a reference to the one keeper held in the static pointer, made on the first call.
RecordKeeper& Records(const GameState& g) {
    // One keeper for the run; a game in another directory (each test has its own) starts afresh.
    static std::unique_ptr<RecordKeeper> keeper;
    std::error_code ec;
    // Uses the recorded start-up directory when its first character is set. Otherwise it takes the
    // working directory; if that cannot be read, `ec` is set, `dir` is empty and `file` is
    // RecordsFile alone, a relative path.
    const std::filesystem::path dir =
        g.startDirectory[0] != '\0' ? std::filesystem::path(g.startDirectory) : std::filesystem::current_path(ec);
    const std::filesystem::path file = dir / RecordsFile;
    // A keeper is made when there is none or when its file is not this one. For example, a game in
    // directory A and then one in B leaves a keeper for B; going back to A makes a fresh one.
    if (!keeper || keeper->File() != file) keeper = std::make_unique<RecordKeeper>(dir);
    return *keeper;
}

void StartNewGame(GameState& g, GameHost& host, Tileset& ts, const std::string& layoutPath) {
    // The deal counts in the records only when the game module reports that it started.
    if (tarnwick::StartNewGame(g, host, ts, layoutPath)) Records(g).GameDealt(layoutPath, host);
}

void StartChosenLayout(GameState& g, GameHost& host, Tileset& ts, const std::string& layoutPath, int layoutIndex) {
    if (StartNewGameWithLayout(g, host, ts, layoutPath, layoutIndex)) Records(g).GameDealt(layoutPath, host);
}

bool ReadTileset(Tileset& ts, GameHost& host, const std::string& path) { return ReadTilesetFile(ts, host, path); }

void Undo(GameState& g, GameHost& host) { tarnwick::Undo(g, host); }
void Hint(GameState& g, GameHost& host, QWidget* owner) {
    // LostBoardWatch decides for this owner window whether the safe hint or the plain one runs.
    if (LostBoardWatch::SafeHintsOn(owner))
        SafeHint(g, host);
    else
        tarnwick::Hint(g, host);
}
void Restart(GameState& g, GameHost& host) {
    tarnwick::Restart(g, host);
    // A restart counts as a new deal only when the game is marked started (1) after
    // tarnwick::Restart has run.
    if (g.gameStarted == 1) Records(g).GameDealt(g.layoutPath, host);
}
void RunDemo(GameState& g, GameHost& host) { tarnwick::RunDemo(g, host); }
void RunDemoAtSpeed(GameState& g, GameHost& host, int command) { tarnwick::RunDemoAtSpeed(g, host, command); }
void StartTraining(GameState& g, GameHost& host) { tarnwick::StartTraining(g, host); }
void BoardClick(GameState& g, GameHost& host, int x, int y) { OnBoardClick(g, host, x, y); }

// The tileset is not needed for saving, so it is ignored.
void SaveGame(GameState& g, GameHost& host, Tileset&, QWidget* owner) { RunSaveGameCommand(owner, g, host); }
void LoadGame(GameState& g, GameHost& host, Tileset& ts, QWidget* owner) { RunLoadGameCommand(owner, g, host, ts); }
void HallOfFame(GameState& g, GameHost& host, QWidget* owner) { ShowHallOfFame(g, host, owner); }
void ClearAllScores(GameHost& host) { tarnwick::ClearAllScores(host); }
void EndOfGame(GameState& g, GameHost& host, QWidget* owner, const std::string& layoutName) {
    // The record counts the final score before the Hall of Fame step clears it.
    Records(g).GameEnded(g, host);
    EndOfGameScores(g, host, owner, layoutName);
}

// Both calls use the program's single player. Play blocks until the sound has drained, and it uses
// samples from a Prepare of the same file that ran just before it.
void PlaySound(const std::string& file) { GameSoundPlayer().Play(file); }
void PrepareSound(const std::string& file) { GameSoundPlayer().Prepare(file); }

void ShowTileZoom(GameState& g, Tileset& ts, QWidget* board) {
    // Runs the zoom popup on the board widget with the game and tileset as they are.
    TileZoomWindow::Run(g, ts, board);
}

}  // namespace tarnwick::wiring
