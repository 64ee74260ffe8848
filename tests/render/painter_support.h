// A small board scene for the painter tests: a face picture of 64 x 88 cells, each cell one
// colour, a tileset describing them, and a game state whose tiles the test places by hand.
#pragma once

#include <QImage>

#include <cstring>

#include "board/game_state.h"
#include "board/tileset.h"
#include "render/board_painter.h"
#include "tests/render/render_support.h"
#include "tests/support/fake_host.h"

namespace tarnwick::testing {

constexpr int CellW = 64, CellH = 88, Columns = 16, Rows = 8;

// A distinct, JPEG-friendly colour for each face, as {b, g, r}.
inline std::array<uint8_t, 3> FaceBgr(int face) {
    return {uint8_t(30 + (face * 53) % 200), uint8_t(60 + (face * 91) % 180), uint8_t(40 + (face * 37) % 200)};
}

inline QRgb Rgb(QRgb p) { return p & 0xffffffu; }

class Scene : public InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        WriteFile("faces.f1", EncodeJpeg(MakeBgr(1024, 768, [](int x, int y) {
                                             const int col = x / CellW, row = y / CellH;
                                             return row < Rows ? FaceBgr(row * Columns + col)
                                                               : std::array<uint8_t, 3>{0, 0, 0};
                                         }),
                                         1024, 768));
        ts.entryCount = Columns * Rows < MaxTilesetEntries ? Columns * Rows : MaxTilesetEntries;
        for (int f = 0; f < ts.entryCount; ++f) {
            TilesetEntry& e = ts.entries[f + 1];
            e.srcX = (f % Columns) * CellW;
            e.srcY = (f / Columns) * CellH;
            e.srcWidth = CellW;
            e.srcHeight = CellH;
            std::snprintf(e.name, sizeof e.name, "Face %d", f);
        }
        g.boardWidth = 1024;
        g.boardHeight = 768;
        g.layerShift = 6;
        g.layerCount = 0;
        CopyPath(g.tilesetImagePath, "faces.f1");
        g.boardImageStale = 1;
    }

    TileRef AddTile(int layer, int x, int y, int w, int h, int face) {
        const int slot = g.layerTileCount[layer]++;
        g.tiles[layer][slot] = TileSlot{x, y, w, h, face, 1};
        if (layer + 1 > g.layerCount) g.layerCount = layer + 1;
        return {layer, slot};
    }

    PaintResult Paint() { return painter.Paint(g, host, ts, window); }
    const QImage& Board() const { return painter.BoardSurface(); }
    QRgb At(int x, int y) const { return Rgb(Board().pixel(x, y)); }
    // The pixel of the scaled face picture that a face's cell shows at offset (dx, dy).
    QRgb FacePixel(int face, int dx, int dy) const {
        const QPoint s = FaceSource(painter.Faces(), ts, face);
        return Rgb(painter.Faces().facePicture->surface.pixel(s.x() + dx, s.y() + dy));
    }
    QRgb SidePixel(int x, int y) const {
        static const QImage tex = QImage(":/tarnwick/side146.png").convertToFormat(QImage::Format_RGB32);
        return Rgb(tex.pixel(x % tex.width(), y % tex.height()));
    }

    GameState g;
    FakeHost host;
    Tileset ts;
    BoardPainter painter;
    QImage window;
};

}  // namespace tarnwick::testing
