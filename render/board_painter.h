// The board painter: composes the whole board (background, tiles layer by layer with their sides,
// frames and shadows, selection and hint marks, pair arrows, pause screen) on an off-screen image
// that keeps its content between paints, and hands the frame to the window in one copy.
// It draws no widgets, so tests and benchmarks run it headless.
#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>

#include <array>

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"
#include "render/face_picture.h"
#include "render/picture_density.h"

class QPainter;

namespace tarnwick {

enum class PaintResult {
    Board,    // the board was composed and copied into the window image
    Label,    // only the hover label was drawn on the window image
    Stopped,  // the paint ended early (a failure was reported, or a paint was already running)
};

class BoardPainter {
public:
    BoardPainter();
    ~BoardPainter();
    BoardPainter(const BoardPainter&) = delete;
    BoardPainter& operator=(const BoardPainter&) = delete;

    // One paint of the main window. `window` is the window's picture, kept by the caller between
    // paints (made or resized here to boardWidth x boardHeight); the caller shows it as it is.
    // Reads and clears `fullRedraw` and `boardImageStale`, sets `layerStep`. While
    // `boardImageStale` is set and a game is started it reloads the layout and tileset files
    // through `host` so the rectangles follow the board size. Messages go through `host`.
    // A paint asked for while another runs (inside a message box) leaves `window` untouched.
    PaintResult Paint(GameState& g, GameHost& host, Tileset& ts, QImage& window);

    // Drops every surface and picture (the window's destroy step); the next paint sets up again.
    void Release();

    // Device pixels per logical pixel of the window the frames are shown in (1 unless the screen is
    // scaled). Every position stays in logical pixels; the board image and the pictures are made at
    // this density, and a change remakes them at the next paint. Ratios outside 1..8 count as 1.
    void SetDevicePixelRatio(double ratio);
    double DevicePixelRatio() const { return ratio_; }

    // For a board wider than 1024 device pixels, starts decoding the "@2x"
    // companions of the background and of the face picture, in that order, on a thread of its own,
    // so that the work overlaps the making of the window: the first frame needs the background,
    // the faces only the first dealt one. The first paint has that thread stretch the background
    // to the board too. A paint takes each picture when its files and the ratio are still the
    // same, and decodes as usual otherwise.
    // `boardWidth` is the width the board is expected to have: the companions are decoded only when
    // a board that wide uses them.
    void DecodeAhead(const char* backgroundPath, const char* tilesetImagePath, double ratio,
                     int boardWidth = DesignWidth);

    // Before the first paint of a board that uses the "@2x" pictures: has the background's companion
    // stretched to its frame on another thread (the one decoding it ahead, or a thread of its own), so that the
    // caller's own work before the paint overlaps it. The paint does the same when this was not
    // called.
    void StartBackground(const GameState& g);

    // A chooser's preview of the board `g` describes: every present tile drawn as a paint draws it
    // (sides, frames, shadows, layers) with a face of one colour, on `back`, at the painter's
    // ratio. Sets `layerStep`; null when no image of the board's size can be made. Defined with
    // the previews (render/layout_preview.cpp); it shares nothing with the window's paints.
    QImage DrawShapes(GameState& g, QRgb face, QRgb back);

    const QImage& BoardSurface() const { return board_; }
    const FacePicture& Faces() const { return faces_; }
    const Background& BackgroundState() const { return background_; }

    // The ten corners of a double-headed arrow from (x1, y1) to (x2, y2), in drawing order.
    static std::array<QPoint, 10> PairArrowPoints(int x1, int y1, int x2, int y2);
    // Fills and outlines that arrow with the painter's current pen, brush and composition mode.
    static void DrawPairArrow(QPainter& p, int x1, int y1, int x2, int y2);
    // The hover label's font: 13 pixels high, stretched to characters 8 pixels wide on average.
    static QFont HoverLabelFont();

    // Colours of the drawing objects, (red, green, blue).
    static constexpr QRgb SidePenColour = 0xff862875;      // (134, 40, 117)
    static constexpr QRgb BasePenColour = 0xffaaaaaa;      // (170, 170, 170)
    static constexpr QRgb FirstShadowColour = 0xff555555;  // (85, 85, 85)
    static constexpr QRgb HintPenColour = 0xff505050;      // (80, 80, 80)
    static constexpr QRgb MarkColour = 0xff55fb13;         // (85, 251, 19)
    static constexpr QRgb ArrowPenColour = 0xff4ef83f;     // (78, 248, 63)
    static constexpr QRgb ArrowShadowColour = 0xffaaaaaa;  // (170, 170, 170)
    static constexpr QRgb PauseHatchColour = 0xffff0000;   // (255, 0, 0)
    static constexpr QRgb PauseTextColour = 0xff7fff7f;    // (127, 255, 127)
    static constexpr QRgb LabelBrushColour = 0xffefe789;   // (239, 231, 137)
    static constexpr QRgb LabelPenColour = 0xff7fff7f;     // (127, 255, 127)

private:
    bool SetUp(GameState& g, GameHost& host);
    void StopDecodingAhead();
    void LoadSideTexture();
    bool EnsureBoardSurface(const GameState& g);
    void TakeSpareBoard(const GameState& g);
    int Dev(int v) const { return DevicePx(ratio_, v); }
    bool Rebuild(GameState& g, GameHost& host, Tileset& ts, QImage& window);
    void DrawBoard(const GameState& g, const Tileset& ts);
    // The tiles' faces, sides, frames, shadows and marks on rows top..bottom (exclusive) of the
    // board image, whose pixels are `bits`.
    void DrawTiles(const GameState& g, const Tileset& ts, uchar* bits, int top, int bottom);
    void DrawArrowPair(const GameState& g, TilePair pair);
    void DrawPauseScreen(const GameState& g);
    bool DrawHoverLabel(GameState& g, GameHost& host, Tileset& ts, QImage& window);

    double ratio_ = 1;
    double sideRatio_ = 0;  // the density sideTexture_ was made at
    bool setupPending_ = true;
    bool painting_ = false;
    bool arrowsShown_ = false;
    QImage board_;
    QImage spare_;  // the board image of the frame before, reused when a frame is composed afresh
    QImage sideTexture_;  // 128 x 128 logical pixels at the device density, Format_RGB32; null when missing
    FacePicture faces_;
    Background background_;
    std::future<QImage> backgroundAhead_;  // the "@2x" background the set-up started decoding
    std::future<QImage> backgroundDecoded_;  // the "@2x" background decoding since the window was made
    std::string backgroundDecodedKey_;       // the PictureKey it was started for
    std::future<void> aheadWorker_;           // the thread DecodeAhead started, until it ends
    std::shared_ptr<StretchOrder> stretchOrder_;  // how the set-up asks that thread to stretch the background
    QRgb shadowColour_ = FirstShadowColour;
    int shadowPenWidth_ = 1;
};

}  // namespace tarnwick
