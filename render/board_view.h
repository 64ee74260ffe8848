// A ready board area: every paint runs the board painter and puts the composed frame on screen in
// one copy, at the board's place in the widget (GameState::boardLeft, boardTop); around the board
// the widget shows the rest of the background made for its whole area (clientWidth, clientHeight). The widget never erases itself (the painter covers the whole area). A window with a
// board widget of its own does the same in its paint handler: BoardPainter::Paint into a kept
// QImage, then one drawImage with CompositionMode_Source.
#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"
#include "render/board_painter.h"

namespace tarnwick {

class BoardView : public QWidget {
    Q_OBJECT

public:
    // `g`, `host` and `ts` must outlive the widget. Mouse and key handling is left to the owner
    // (subclass it or install an event filter); this class only paints.
    BoardView(GameState& g, GameHost& host, Tileset& ts, QWidget* parent = nullptr);

    BoardPainter& Painter() { return painter_; }
    // The frame last shown (board or board with the hover label).
    const QImage& WindowImage() const { return window_; }
    PaintResult LastPaint() const { return lastPaint_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintAround(QPainter& p, const QRect& board);

    GameState& g_;
    GameHost& host_;
    Tileset& ts_;
    BoardPainter painter_;
    QImage window_;
    const uchar* storeBits_ = nullptr;  // the backing store's pixels as last mapped in one go
    PaintResult lastPaint_ = PaintResult::Stopped;
};

}  // namespace tarnwick
