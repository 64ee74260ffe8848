// Calls into the other rooms. TEMPORARY: the pieces not yet on main are stood in for by small
// local versions in the namespace `standin` below; each goes as its room lands.
#include "shell/wiring.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <fstream>

#include "board/layout.h"
#include "board/rules.h"

namespace tarnwick::wiring {

namespace standin {

// A plain tileset reader: caption line, then "x y w h name" lines.
bool ReadFaces(Tileset& ts, GameHost& host, const std::string& path) {
    ts.entryCount = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        host.ShowMessage("Cannot open file for reading!", path, MessageButtons::Ok, MessageOwner::None);
        return false;
    }
    std::string line;
    std::getline(in, line);
    while (ts.entryCount < MaxTilesetEntries && std::getline(in, line)) {
        TilesetEntry e;
        int consumed = 0;
        if (std::sscanf(line.c_str(), "%d %d %d %d%n", &e.srcX, &e.srcY, &e.srcWidth, &e.srcHeight, &consumed) != 4)
            break;
        std::snprintf(e.name, sizeof e.name, "%s", line.c_str() + consumed);
        ts.entries[static_cast<size_t>(++ts.entryCount)] = e;
    }
    return true;
}

// Faces in equal pairs, in the order the layout lists its tiles; solution left empty.
void Deal(GameState& g, const Tileset& ts) {
    const int kinds = ts.entryCount > 0 ? ts.entryCount : 1;
    int n = 0;
    for (int layer = 0; layer < g.layerCount; ++layer)
        for (int s = 0; s < g.layerTileCount[layer]; ++s, ++n) g.tiles[layer][s].face = (n / 2) % kinds;
    g.solutionPairCount = 0;
}

void DealLayout(GameState& g, GameHost& host, Tileset& ts, const std::string& layoutPath) {
    LoadLayout(g, host, layoutPath);
    CopyPath(g.layoutPath, layoutPath.c_str());
    SortLayerTiles(g);
    g.tilesLeft = g.tileTotal;
    g.trainingActive = 0;
    ReadFaces(ts, host, g.tilesetPath);
    host.ShowDealProgress();
    for (int i = 0; i < 50; ++i) host.StepDealProgress();
    Deal(g, ts);
    host.HideDealProgress();
    ResetBoard(g);
    g.score = 0;
    g.clockTicks = g.deadlineTicks;
    g.clockStartTicks = host.Ticks();
    g.boardImageStale = 1;
    g.gameStarted = 1;
    host.Repaint();
}

}  // namespace standin

void InitResources() {}

void StartNewGame(GameState& g, GameHost& host, Tileset& ts, const std::string& layoutPath) {
    if (g.paused == 1) g.paused = 0;
    if (g.soundOn == 1) host.PlaySound("newgame.wav");
    standin::DealLayout(g, host, ts, layoutPath);
}

void StartChosenLayout(GameState& g, GameHost& host, Tileset& ts, const std::string& layoutPath, int layoutIndex) {
    g.hintShown = 0;
    g.paused = 0;
    g.layoutIndex = layoutIndex;
    standin::DealLayout(g, host, ts, layoutPath);
}

bool ReadTileset(Tileset& ts, GameHost& host, const std::string& path) {
    return standin::ReadFaces(ts, host, path);
}

void Undo(GameState&, GameHost&) {}
void Hint(GameState&, GameHost&) {}
void Restart(GameState&, GameHost&) {}
void RunDemo(GameState&, GameHost&) {}
void StartTraining(GameState&, GameHost&) {}

void BoardClick(GameState& g, GameHost& host, int x, int y) {
    if (g.gameStarted != 1 || g.paused == 1) return;
    const TileRef t = HitTest(g, x, y);
    if (t.IsNone() || !IsFree(g, t)) return;
    if (g.firstSelected == 0) {
        g.firstPick = t;
        g.firstSelected = 1;
    } else if (t != g.firstPick && CanPair(g, g.firstPick, t)) {
        g.At(g.firstPick).present = 0;
        g.At(t).present = 0;
        g.tilesLeft -= 2;
        g.firstSelected = 0;
        g.fullRedraw = 1;
    } else {
        g.firstSelected = 0;
    }
    host.Repaint();
}

void SaveGame(GameState&, GameHost&, Tileset&, QWidget*) {}
void LoadGame(GameState&, GameHost&, Tileset&, QWidget*) {}
void HallOfFame(GameState&, QWidget*) {}
void ClearAllScores(GameState&, GameHost&, QWidget*) {}
void EndOfGame(GameState& g, QWidget*) { g.score = 0; }

void PlaySound(const std::string&) {}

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
