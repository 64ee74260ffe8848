// The tile zoom popup: a frameless modal window that shows a tile's face at the size it has in
// the tile-face picture (enlarged as the board is, on a board wider than 1024 pixels), centred on
// the right-click point; each right-click enlarges it by 20
// pixels on every side. A left click, leaving it across its edge, or a click elsewhere closes it.
#pragma once

#include <QDialog>
#include <QRect>

#include "board/game_state.h"
#include "board/tileset.h"

namespace tarnwick {

class TileZoomWindow : public QDialog {
    Q_OBJECT

public:
    // Reads g.zoomTile, g.zoomPointX/zoomPointY and g.tilesetImagePath. `board` is the widget whose
    // client coordinates the click point is in. Open it only when HasTarget(g) holds.
    TileZoomWindow(const GameState& g, const Tileset& ts, QWidget* board);

    // True when g.zoomTile names a used slot whose face has an entry: a right-click on no tile
    // opens nothing.
    static bool HasTarget(const GameState& g, const Tileset& ts);
    // The popup's size for a face of `face` pixels in the picture: that size, enlarged in the
    // proportion of a board wider than 1024 pixels to 1024.
    static QSize ShownSize(const GameState& g, QSize face);
    // Where the window opens: the face's shown size, centred on the click point.
    static QRect ZoomRectangle(QPoint click, QPoint clientOrigin, int faceWidth, int faceHeight);
    // One right-click: 20 pixels more on every side.
    static QRect Enlarged(const QRect& r) { return r.adjusted(-20, -20, 20, 20); }
    // The face's cell of `picture`, stretched smoothly to `size`; black where the cell lies outside.
    static QImage StretchedCell(const QImage& picture, const QRect& cell, const QSize& size);

    // What a paint shows: the face of `cell` (in the 1 x picture's pixels) at `size` logical pixels,
    // made at `ratio` device pixels per logical pixel, from the "@2x" picture when `dense` and it
    // loads; null when no picture loads.
    static QImage SharpestFace(const char* tilesetImagePath, const QRect& cell, const QSize& size, double ratio,
                               bool dense);

    QRect ZoomRect() const { return zoomRect_; }

    // The right-click step of the main window: runs the popup modally over `board` when
    // g.zoomTile is a tile, and opens nothing otherwise. Returns whether it opened.
    static bool Run(const GameState& g, const Tileset& ts, QWidget* board);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const GameState& g_;
    const Tileset& ts_;
    QRect cell_;      // the face's rectangle in the unscaled picture
    QRect zoomRect_;  // outer rectangle in screen pixels
};

}  // namespace tarnwick
