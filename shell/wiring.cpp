// Calls into the other rooms. TEMPORARY: the painter, the zoom popup, the Hall of Fame and the
// saved-game commands are stood in for by small local versions below until their rooms land.
#include "shell/wiring.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>


#include "board/commands.h"
#include "board/play.h"
#include "board/rules.h"
#include "render/render_resources.h"
#include "shell/content_resources.h"
#include "shell/sound_player.h"

namespace tarnwick::wiring {


void InitResources() {
    InitRenderResources();
    InitContentResources();
    InstallFontSubstitutions();
}

void StartNewGame(GameState& g, GameHost& host, Tileset& ts, const std::string& layoutPath) {
    tarnwick::StartNewGame(g, host, ts, layoutPath);
}

void StartChosenLayout(GameState& g, GameHost& host, Tileset& ts, const std::string& layoutPath, int layoutIndex) {
    StartNewGameWithLayout(g, host, ts, layoutPath, layoutIndex);
}

bool ReadTileset(Tileset& ts, GameHost& host, const std::string& path) { return ReadTilesetFile(ts, host, path); }

void Undo(GameState& g, GameHost& host) { tarnwick::Undo(g, host); }
void Hint(GameState& g, GameHost& host) { tarnwick::Hint(g, host); }
void Restart(GameState& g, GameHost& host) { tarnwick::Restart(g, host); }
void RunDemo(GameState& g, GameHost& host) { tarnwick::RunDemo(g, host); }
void StartTraining(GameState& g, GameHost& host) { tarnwick::StartTraining(g, host); }
void BoardClick(GameState& g, GameHost& host, int x, int y) { OnBoardClick(g, host, x, y); }

void SaveGame(GameState&, GameHost&, Tileset&, QWidget*) {}
void LoadGame(GameState&, GameHost&, Tileset&, QWidget*) {}
void HallOfFame(GameState&, QWidget*) {}
void ClearAllScores(GameState&, GameHost&, QWidget*) {}
void EndOfGame(GameState& g, QWidget*) { g.score = 0; }

void PlaySound(const std::string& file) { GameSoundPlayer().Play(file); }

void PaintBoard(GameState& g, GameHost&, Tileset&, QWidget* target) {
    static QImage background;
    static std::string backgroundName;
    if (g.boardImageStale == 1 || backgroundName != g.backgroundPath) {
        backgroundName = g.backgroundPath;
        background = backgroundName.empty() ? QImage() : QImage(QString::fromStdString(backgroundName));
        g.boardImageStale = 0;
    }
    g.layerStep = (g.layerShift * g.boardWidth) / 1024;
    QPainter p(target);
    if (!background.isNull())
        p.drawImage(QRect(0, 0, g.boardWidth, g.boardHeight), background);
    else
        p.fillRect(QRect(0, 0, g.boardWidth, g.boardHeight), Qt::black);
    if (g.paused == 1) {
        p.fillRect(QRect(0, 0, g.boardWidth, g.boardHeight), QColor(170, 170, 170));
        return;
    }
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    for (int layer = 0; layer < g.layerCount; ++layer) {
        const int shift = layer * g.layerStep;
        for (int s = 0; s < g.layerTileCount[layer]; ++s) {
            const TileSlot& t = g.tiles[layer][s];
            if (t.present == 0) continue;
            const QRect r(t.x - shift, t.y - shift, t.width, t.height);
            const bool selected = g.firstSelected == 1 && g.firstPick == TileRef{layer, s};
            p.fillRect(r, selected ? QColor(85, 251, 19) : QColor(250, 245, 230));
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.drawText(r, Qt::AlignCenter, QString::number(t.face));
        }
    }
    g.fullRedraw = 0;
}

void ReleasePainter() {}

void ShowTileZoom(GameState&, Tileset&, QWidget*) {}

}  // namespace tarnwick::wiring
