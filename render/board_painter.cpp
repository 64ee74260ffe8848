// Composing the board: tiles and their sides are written span by span straight into the board
// image (the per-tile work of a paint), the rarer marks, arrows and texts go through QPainter.
#include "render/board_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "board/layout.h"
#include "board/rules.h"
#include "render/image_log.h"
#include "render/jpeg_decoder.h"
#include "render/render_resources.h"
#include "render/render_texts.h"

namespace tarnwick {
namespace {

constexpr uint32_t Opaque = 0xff000000u;
constexpr uint32_t Black = 0xff000000u;

// Row-span writer over a Format_RGB32 image, every span clipped to the image.
class Spans {
public:
    explicit Spans(QImage& img)
        : bits_(reinterpret_cast<uint32_t*>(img.bits())),
          stride_(static_cast<size_t>(img.bytesPerLine() / 4)),
          w_(img.width()),
          h_(img.height()) {}

    int Width() const { return w_; }
    int Height() const { return h_; }
    uint32_t* Row(int y) { return bits_ + static_cast<size_t>(y) * stride_; }

    // Applies op(pixel) to x0..x1 (inclusive) of row y.
    template <typename Op>
    void Apply(int y, int x0, int x1, Op op) {
        if (y < 0 || y >= h_) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, w_ - 1);
        uint32_t* p = Row(y);
        for (int x = x0; x <= x1; ++x) p[x] = op(p[x]);
    }
    // The same over the rectangle x0..x1 by y0..y1, inclusive.
    template <typename Op>
    void ApplyRect(int x0, int y0, int x1, int y1, Op op) {
        for (int y = std::max(y0, 0); y <= std::min(y1, h_ - 1); ++y) Apply(y, x0, x1, op);
    }
    void Fill(int y, int x0, int x1, uint32_t c) {
        Apply(y, x0, x1, [c](uint32_t) { return c; });
    }
    void Put(int x, int y, uint32_t c) {
        if (x >= 0 && x < w_ && y >= 0 && y < h_) Row(y)[x] = c;
    }
    // Pattern fill anchored at the image origin, as a pattern brush lies on a surface.
    void Texture(int y, int x0, int x1, const QImage& tex, uint32_t fallback) {
        if (y < 0 || y >= h_) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, w_ - 1);
        if (x0 > x1) return;
        uint32_t* p = Row(y);
        if (tex.isNull()) {
            for (int x = x0; x <= x1; ++x) p[x] = fallback;
            return;
        }
        const int tw = tex.width();
        const uint32_t* t = reinterpret_cast<const uint32_t*>(tex.constScanLine(y % tex.height()));
        int tx = x0 % tw;
        for (int x = x0; x <= x1; ++x) {
            p[x] = t[tx];
            if (++tx == tw) tx = 0;
        }
    }

private:
    uint32_t* bits_;
    size_t stride_;
    int w_, h_;
};

// Copies a W x H cell of `pic` from (sx, sy) to (X, Y); whatever lies outside the picture is black.
void CopyCell(Spans& s, int X, int Y, int W, int H, const QImage* pic, int sx, int sy) {
    const int dx0 = std::max(X, 0), dx1 = std::min(X + W, s.Width());  // half-open
    if (dx0 >= dx1) return;
    const int pw = pic ? pic->width() : 0, ph = pic ? pic->height() : 0;
    for (int y = std::max(Y, 0); y < std::min(Y + H, s.Height()); ++y) {
        uint32_t* out = s.Row(y);
        const int srcY = sy + (y - Y);
        int x = dx0;
        if (pic && srcY >= 0 && srcY < ph) {
            const uint32_t* in = reinterpret_cast<const uint32_t*>(pic->constScanLine(srcY));
            // Source columns sx + (x - X) that lie inside the picture.
            const int in0 = std::max(dx0, X - sx), in1 = std::min(dx1, X - sx + pw);
            for (; x < in0; ++x) out[x] = Black;
            if (in0 < in1) {
                std::memcpy(out + in0, in + (sx + in0 - X), static_cast<size_t>(in1 - in0) * 4);
                x = in1;
            }
        }
        for (; x < dx1; ++x) out[x] = Black;
    }
}

int UsedLayerCount(const GameState& g) { return std::clamp(g.layerCount, 0, MaxLayers); }
int UsedSlotCount(const GameState& g, int layer) {
    return std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer);
}

QRect DrawnRect(const GameState& g, TileRef t) {
    const TileSlot& s = g.At(t);
    const int shift = t.layer * g.layerStep;
    return {s.x - shift, s.y - shift, s.width, s.height};
}

struct V {
    double x, y;
    V operator+(V o) const { return {x + o.x, y + o.y}; }
    V operator-(V o) const { return {x - o.x, y - o.y}; }
};
V operator*(double k, V v) { return {k * v.x, k * v.y}; }

QPoint Centre(const QRect& r) { return {r.x() + r.width() / 2, r.y() + r.height() / 2}; }

}  // namespace

BoardPainter::BoardPainter() = default;
BoardPainter::~BoardPainter() = default;

void BoardPainter::Release() {
    board_ = QImage();
    sideTexture_ = QImage();
    faces_ = FacePicture{};
    background_ = Background{};
    setupPending_ = true;
    arrowsShown_ = false;
}

bool BoardPainter::EnsureBoardSurface(const GameState& g) {
    const int w = g.boardWidth, h = g.boardHeight;
    if (!board_.isNull() && board_.width() == w && board_.height() == h) return true;
    board_ = QImage();
    if (w <= 0 || h <= 0 || int64_t{w} * h > MaxPicturePixels) return false;
    board_ = QImage(w, h, QImage::Format_RGB32);
    if (board_.isNull()) return false;
    board_.fill(Qt::black);
    return true;
}

bool BoardPainter::SetUp(GameState& g, GameHost& host) {
    setupPending_ = false;
    if (!EnsureBoardSurface(g)) {
        host.ShowMessage(MsgCannotCreateImage, CaptionFatalError);
        WriteErrorLog(LogCreatingCompatibleBitmap);
        return false;
    }
    const QImage texture(SideTextureResource);
    if (texture.isNull()) {
        WriteErrorLog(LogSideTextureMissing);
        return false;
    }
    sideTexture_ = texture.convertToFormat(QImage::Format_RGB32);
    if (g.backgroundPath[0] != '\0') {
        auto pic = std::make_unique<ImageSurface>();
        if (!pic->LoadJpeg(g.backgroundPath)) {
            host.ShowMessage(MsgCannotLoadImage, CaptionEmpty);
            WriteErrorLog(LogBackgroundFirstAttempt);
            return false;
        }
        background_.backgroundWidth = pic->width;
        background_.backgroundHeight = pic->height;
        background_.backgroundPicture = std::move(pic);
    }
    return true;
}

bool BoardPainter::Rebuild(GameState& g, GameHost& host, Tileset& ts) {
    if (g.gameStarted == 1) {
        LoadLayout(g, host, g.layoutPath);
        SortLayerTiles(g);
        ReadTilesetFile(ts, host, g.tilesetPath);
    }
    if (!PrepareFacePicture(faces_, g, ts, host)) return false;
    return PrepareBackground(background_, g, host, board_);
}

PaintResult BoardPainter::Paint(GameState& g, GameHost& host, Tileset& ts, QImage& window) {
    // A message box of this paint runs its own loop; a paint asked for meanwhile shows the last frame.
    if (painting_) return PaintResult::Stopped;
    painting_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{painting_};

    if (DrawHoverLabel(g, host, ts, window)) return PaintResult::Label;
    if (setupPending_ && !SetUp(g, host)) return PaintResult::Stopped;
    // The board follows the window's size; a size no image can have draws nothing.
    if (!EnsureBoardSurface(g)) return PaintResult::Stopped;

    if (g.shadowColorChanged) {
        shadowColour_ = qRgb(g.shadowColor.red, g.shadowColor.green, g.shadowColor.blue);
        shadowPenWidth_ = 3;
        g.shadowColorChanged = 0;
    }
    if (g.boardImageStale == 1) {
        if (!Rebuild(g, host, ts)) return PaintResult::Stopped;
        g.boardImageStale = 0;
    }
    if (g.fullRedraw || arrowsShown_) {
        RepaintBackground(background_, g, board_);
        g.fullRedraw = 0;
        arrowsShown_ = false;
    }
    g.layerStep = (g.layerShift * g.boardWidth) / 1024;
    if (g.gameStarted == 1 && g.paused == 1)
        DrawPauseScreen(g);
    else
        DrawBoard(g, ts);
    window = board_;
    return PaintResult::Board;
}

void BoardPainter::DrawBoard(const GameState& g, const Tileset& ts) {
    Spans s(board_);
    const int d = g.layerStep;
    const QImage* pic = faces_.facePicture && faces_.facePicture->IsValid() ? &faces_.facePicture->surface : nullptr;
    const uint32_t sidePen = SidePenColour;
    const uint32_t sideFallback = 0xffe6dec4;  // plain ivory when the texture is missing
    const uint32_t shadow = shadowColour_;
    const int e = (shadowPenWidth_ - 1) / 2;  // how far a wide shadow pen reaches past the outline
    const int kLast = std::max(d, 0);

    for (int layer = 0; layer < UsedLayerCount(g); ++layer) {
        for (int slot = 0; slot < UsedSlotCount(g, layer); ++slot) {
            const TileRef t{layer, slot};
            const TileSlot& tile = g.At(t);
            if (tile.present != 1) continue;
            const int X = tile.x - layer * d, Y = tile.y - layer * d, W = tile.width, H = tile.height;

            // Face, unless an identical tile lies exactly on it.
            if (!CoveredExactly(g, t)) {
                const QPoint src = FaceSource(faces_, ts, tile.face);
                CopyCell(s, X, Y, W, H, pic, src.x(), src.y());
            }
            // Bottom side (X, Y+H) (X+W, Y+H) (X+W+d, Y+H+d) (X+d, Y+H+d): outline in the side pen,
            // inside the texture.
            for (int k = std::max(0, -(Y + H)); k <= std::min(kLast, s.Height() - 1 - (Y + H)); ++k) {
                const int y = Y + H + k;
                if (k == 0 || k == kLast) {
                    s.Fill(y, X + k, X + W + k, sidePen);
                } else {
                    s.Put(X + k, y, sidePen);
                    s.Texture(y, X + k + 1, X + W + k - 1, sideTexture_, sideFallback);
                    s.Put(X + W + k, y, sidePen);
                }
            }
            // Right side (X+W, Y) (X+W, Y+H) (X+W+d, Y+H+d) (X+W+d, Y+d), column by column.
            for (int k = std::max(0, -(X + W)); k <= std::min(kLast, s.Width() - 1 - (X + W)); ++k) {
                const int x = X + W + k;
                const int y0 = std::max(Y + k, 0), y1 = std::min(Y + H + k, s.Height() - 1);
                if (y0 > y1) continue;
                if (k == 0 || k == kLast) {
                    for (int y = y0; y <= y1; ++y) s.Row(y)[x] = sidePen;
                } else {
                    s.Put(x, Y + k, sidePen);
                    for (int y = std::max(Y + k + 1, 0); y <= std::min(Y + H + k - 1, s.Height() - 1); ++y) {
                        const uint32_t* tr = sideTexture_.isNull()
                                                 ? nullptr
                                                 : reinterpret_cast<const uint32_t*>(
                                                       sideTexture_.constScanLine(y % sideTexture_.height()));
                        s.Row(y)[x] = tr ? tr[x % sideTexture_.width()] : sideFallback;
                    }
                    s.Put(x, Y + H + k, sidePen);
                }
            }
            // One-pixel black frame on the outermost pixels of the tile.
            if (W > 0 && H > 0) {
                s.Fill(Y, X, X + W - 1, Black);
                s.Fill(Y + H - 1, X, X + W - 1, Black);
                s.ApplyRect(X, Y, X, Y + H - 1, [](uint32_t) { return Black; });
                s.ApplyRect(X + W - 1, Y, X + W - 1, Y + H - 1, [](uint32_t) { return Black; });
            }
            // Shadow strips: each pixel becomes old AND shadow colour.
            const auto darken = [shadow](uint32_t px) { return px & shadow; };
            if (NoTileJustAbove(g, t)) s.ApplyRect(X - d - e, Y - d - e, X + W - d + e, Y + e, darken);
            if (OpenLeftWide(g, t)) s.ApplyRect(X - d - e, Y - d - e, X + e, Y + H - d + e, darken);

            // Selection mark: four green bevels, 5 pixels wide, outlined in the base pen.
            if (g.firstSelected == 1 && g.firstPick == t) {
                QPainter p(&board_);
                p.setPen(QPen(QColor::fromRgb(BasePenColour), 0));
                p.setBrush(QColor::fromRgb(MarkColour));
                const QPoint bevels[4][4] = {
                    {{X, Y}, {X, Y + H}, {X + 5, Y + H - 5}, {X + 5, Y + 5}},
                    {{X, Y + H}, {X + W, Y + H}, {X + W - 5, Y + H - 5}, {X + 5, Y + H - 5}},
                    {{X + W, Y + H}, {X + W, Y}, {X + W - 5, Y + 5}, {X + W - 5, Y + H - 5}},
                    {{X, Y}, {X + W, Y}, {X + W - 5, Y + 5}, {X + 5, Y + 5}},
                };
                for (const auto& b : bevels) p.drawPolygon(b, 4, Qt::WindingFill);
            }
            // Hint mark: the face inverted, its outline (one pixel past the right and bottom edge,
            // as an outlined polygon reaches) becomes NOT (old AND hint pen); each pixel once.
            if (g.hintShown == 1 && (g.hintPair.first == t || g.hintPair.second == t)) {
                s.ApplyRect(X + 1, Y + 1, X + W - 1, Y + H - 1, [](uint32_t px) { return ~px | Opaque; });
                const auto outline = [](uint32_t px) { return ~(px & HintPenColour) | Opaque; };
                s.Apply(Y, X, X + W, outline);
                if (H > 0) s.Apply(Y + H, X, X + W, outline);
                s.ApplyRect(X, Y + 1, X, Y + H - 1, outline);
                if (W > 0) s.ApplyRect(X + W, Y + 1, X + W, Y + H - 1, outline);
            }
        }
    }
    if (g.hintShown == 1) DrawArrowPair(g, g.hintPair);
    if (g.demoRunning == 1 || g.trainingActive == 1) DrawArrowPair(g, g.guidePair);
}

void BoardPainter::DrawArrowPair(const GameState& g, TilePair pair) {
    if (!IsUsedSlot(g, pair.first) || !IsUsedSlot(g, pair.second)) return;
    const QPoint a = Centre(DrawnRect(g, pair.first)), b = Centre(DrawnRect(g, pair.second));
    const int d = g.layerStep;
    QPainter p(&board_);
    // The shadow: old AND NOT grey, moved up and left by one layer step.
    p.setPen(QPen(QColor::fromRgb(BasePenColour), 0));
    p.setBrush(QColor::fromRgb(ArrowShadowColour));
    p.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
    DrawPairArrow(p, a.x() - d, a.y() - d, b.x() - d, b.y() - d);
    // The arrow itself, copied over.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(QColor::fromRgb(ArrowPenColour), 0));
    p.setBrush(QColor::fromRgb(MarkColour));
    DrawPairArrow(p, a.x(), a.y(), b.x(), b.y());
    arrowsShown_ = true;
}

std::array<QPoint, 10> BoardPainter::PairArrowPoints(int x1, int y1, int x2, int y2) {
    const V A{double(x1), double(y1)}, B{double(x2), double(y2)};
    const V n{double(y1) - double(y2), double(x2) - double(x1)};
    const V pa = 0.85 * B + 0.15 * (A - 0.4 * n), pb = 0.85 * B + 0.15 * (A + 0.4 * n);
    const V pc = 0.85 * A + 0.15 * (B + 0.4 * n), pd = 0.85 * A + 0.15 * (B - 0.4 * n);
    const V q1 = 0.6 * (0.7 * pa + 0.3 * pb) + 0.4 * B, q2 = 0.6 * (0.7 * pd + 0.3 * pc) + 0.4 * A;
    const V q3 = 0.6 * (0.7 * pc + 0.3 * pd) + 0.4 * A, q4 = 0.6 * (0.7 * pb + 0.3 * pa) + 0.4 * B;
    const auto P = [](V v) { return QPoint(static_cast<int>(v.x), static_cast<int>(v.y)); };
    return {P(pa), P(q1), P(q2), P(pd), P(A), P(pc), P(q3), P(q4), P(pb), P(B)};
}

void BoardPainter::DrawPairArrow(QPainter& p, int x1, int y1, int x2, int y2) {
    const std::array<QPoint, 10> pts = PairArrowPoints(x1, y1, x2, y2);
    p.drawPolygon(pts.data(), static_cast<int>(pts.size()), Qt::OddEvenFill);
    p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
}

void BoardPainter::DrawPauseScreen(const GameState& g) {
    QPainter p(&board_);
    // Red cross-hatch over whatever the board held: the gaps stay as they were.
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(QPen(QColor::fromRgb(BasePenColour), 0));
    p.setBrush(QBrush(QColor::fromRgb(PauseHatchColour), Qt::DiagCrossPattern));
    const QPoint corners[4] = {{0, 0}, {g.boardWidth, 0}, {g.boardWidth, g.boardHeight}, {0, g.boardHeight}};
    p.drawPolygon(corners, 4, Qt::OddEvenFill);
    p.drawPolyline(corners, 4);
    // The text in the default font on black, its top-left corner at a quarter width, half height.
    p.setFont(QGuiApplication::font());
    const QFontMetrics fm = p.fontMetrics();
    const QString text = QString::fromLatin1(PauseText);
    const QPoint at(g.boardWidth / 4, g.boardHeight / 2);
    p.fillRect(QRect(at, QSize(fm.horizontalAdvance(text), fm.height())), Qt::black);
    p.setPen(QColor::fromRgb(PauseTextColour));
    p.drawText(at.x(), at.y() + fm.ascent(), text);
}

QFont BoardPainter::HoverLabelFont() {
    QFont font(QString::fromLatin1(LabelFontFamily));
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::TypeWriter);
    // The label asks for characters 8 pixels wide on average: stretch whatever face was found.
    const int average = QFontMetrics(font).averageCharWidth();
    if (average > 0) font.setStretch(std::clamp(100 * 8 / average, 50, 200));
    return font;
}

bool BoardPainter::DrawHoverLabel(GameState& g, GameHost&, Tileset& ts, QImage& window) {
    if (g.hoverHighlight == 0 || g.titleUpdating != 0 || !IsUsedSlot(g, g.hoverTile) ||
        CoveredExactly(g, g.hoverTile))
        return false;
    if (window.isNull() || window.width() != g.boardWidth || window.height() != g.boardHeight) {
        if (g.boardWidth <= 0 || g.boardHeight <= 0 || int64_t{g.boardWidth} * g.boardHeight > MaxPicturePixels)
            return false;
        window = QImage(g.boardWidth, g.boardHeight, QImage::Format_RGB32);
        window.fill(Qt::black);
    }
    // A name shorter than two characters is replaced, for good, by " ? ".
    const int32_t face = g.At(g.hoverTile).face;
    QString text;
    if (face >= 0 && face < MaxTilesetEntries) {
        char* name = ts.entries[face + 1].name;
        if (std::strlen(name) < 2) std::snprintf(name, FaceNameCapacity, "%s", UnnamedFaceLabel);
        text = QString::fromLocal8Bit(name);
    } else {
        text = QString::fromLatin1(UnnamedFaceLabel);
    }

    QPainter p(&window);
    p.setFont(HoverLabelFont());
    const QFontMetrics fm = p.fontMetrics();
    const int tw = fm.horizontalAdvance(text), th = fm.height();
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(QPen(QColor::fromRgb(LabelPenColour), 0));
    p.setBrush(QColor::fromRgb(LabelBrushColour));
    const int left = g.pointerX + tw + 5 < g.boardWidth ? g.pointerX : g.pointerX - tw;
    const int top = g.pointerY - 10;
    // The box covers tw by th pixels from its corner: an outlined rectangle reaches one pixel
    // past its right and bottom coordinates, so it is given one less each way.
    p.drawRoundedRect(QRectF(left, top, tw - 1, th - 1), 10, 10);
    p.setPen(Qt::black);
    p.drawText(left, top + fm.ascent(), text);
    return true;
}

}  // namespace tarnwick
