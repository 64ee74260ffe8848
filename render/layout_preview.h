// Pictures for the choosers: a layout's board drawn from its file by the game's painter, a row of
// a tileset's faces, and a background fitted to a small board with a few tiles on it. Plain
// functions on images, safe to run on a worker thread (each call owns everything it draws with).
#pragma once

#include <QImage>
#include <QSize>

#include <memory>
#include <string>

#include "board/game_state.h"
#include "render/board_painter.h"

namespace tarnwick {

// Quick boards have fewer than 80 tiles, large ones more than 200.
enum class SizeClass { Quick, Standard, Large };
SizeClass ClassOfSize(int tiles);

struct LayoutFacts {
    bool readable = false;  // false: the file cannot be read as a layout (no picture then)
    int tiles = 0;
    int layers = 0;
    QImage picture;  // the board at the previewer's size and ratio
};

// The average colour of a tileset's faces (the cells its ".til" names in its face picture); a
// plain ivory when either cannot be read.
QRgb TilesetFaceColour(const std::string& tilesetPath, const std::string& facePicturePath);

// Draws layout after layout with one painter and one board record.
class LayoutPreviewer {
public:
    // `size` in logical pixels; `ratio` device pixels per logical pixel.
    LayoutPreviewer(QSize size, double ratio, QRgb faceColour);
    ~LayoutPreviewer();

    LayoutFacts Draw(const std::string& layoutPath);

private:
    std::unique_ptr<GameState> g_;
    BoardPainter painter_;
    QRgb face_;
};

// Faces of a tileset side by side at the size they have in its picture (from the "@2x" picture
// when `ratio` is above 1), `count` of them spread over the set; null when nothing can be read.
QImage TilesetFaceRow(const std::string& tilesetPath, const std::string& facePicturePath, int count, double ratio);

// The background (none: black) stretched to a board of `size` logical pixels with five tiles of
// the tileset on it, drawn by the painter; null when the pictures cannot be read.
QImage BackgroundPreview(const std::string& backgroundPath, const std::string& tilesetPath,
                         const std::string& facePicturePath, QSize size, double ratio);

}  // namespace tarnwick
