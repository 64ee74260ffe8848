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
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "board/layout.h"
#include "board/rules.h"
#include "render/image_log.h"
#include "render/jpeg_decoder.h"
#include "render/render_resources.h"
#include "render/render_texts.h"
#include "render/row_spans.h"

namespace tarnwick {
namespace {

constexpr uint32_t Opaque = 0xff000000u;
constexpr uint32_t Black = 0xff000000u;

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

bool HasRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

QPoint Centre(const QRect& r) { return {r.x() + r.width() / 2, r.y() + r.height() / 2}; }

}  // namespace

BoardPainter::BoardPainter() = default;
BoardPainter::~BoardPainter() { StopDecodingAhead(); }

void BoardPainter::Release() {
    board_ = QImage();
    spare_ = QImage();
    sideTexture_ = QImage();
    sideRatio_ = 0;
    if (backgroundAhead_.valid()) backgroundAhead_.wait();
    backgroundAhead_ = {};
    StopDecodingAhead();
    backgroundDecoded_ = {};
    backgroundDecodedKey_.clear();
    faces_ = FacePicture{};
    background_ = Background{};
    setupPending_ = true;
    arrowsShown_ = false;
}

void BoardPainter::DecodeAhead(const char* backgroundPath, const char* tilesetImagePath, double ratio,
                               int boardWidth) {
    StopDecodingAhead();
    stretchOrder_ = std::make_shared<StretchOrder>();
    const std::array<DecodeSlot, 2> into{{{&backgroundDecoded_, &backgroundDecodedKey_}, {&faces_.ahead, &faces_.aheadKey}}};
    aheadWorker_ = DecodeDenseInTurn({backgroundPath, tilesetImagePath}, ratio, UsesDoubleDensity(ratio, boardWidth),
                                     into, stretchOrder_);
}

void BoardPainter::StopDecodingAhead() {
    if (stretchOrder_) stretchOrder_->GiveUp();
    if (aheadWorker_.valid()) aheadWorker_.wait();
    aheadWorker_ = {};
    stretchOrder_.reset();
}

void BoardPainter::SetDevicePixelRatio(double ratio) { ratio_ = ratio >= 1.0 && ratio <= 8.0 ? ratio : 1.0; }

bool BoardPainter::EnsureBoardSurface(const GameState& g) {
    const int w = Dev(g.boardWidth), h = Dev(g.boardHeight);
    if (!board_.isNull() && board_.width() == w && board_.height() == h && board_.devicePixelRatio() == ratio_)
        return true;
    board_ = QImage();
    if (g.boardWidth <= 0 || g.boardHeight <= 0 || w <= 0 || h <= 0 || int64_t{w} * h > MaxPicturePixels)
        return false;
    board_ = QImage(w, h, QImage::Format_RGB32);
    if (board_.isNull()) return false;
    PopulateForWriting(board_);
    board_.setDevicePixelRatio(ratio_);
    board_.fill(Qt::black);
    return true;
}

void BoardPainter::TakeSpareBoard(const GameState& g) {
    // The window keeps the last frame, so writing to the board image would first copy all of it.
    // When the background is about to cover every pixel anyway, the image of the frame before
    // (no longer shown) takes its place instead: no copy, and no new image at every frame.
    if (board_.isDetached()) return;
    const ImageSurface* pic = background_.backgroundPicture.get();
    const BackgroundFrame frame = FrameOf(g, ratio_);
    const bool covered = g.backgroundPath[0] != '\0'
                             ? pic && pic->IsValid() && pic->surface.width() >= frame.boardCorner.x() + board_.width() &&
                                   pic->surface.height() >= frame.boardCorner.y() + board_.height()
                             : true;
    if (!covered) return;
    if (spare_.size() != board_.size() || spare_.devicePixelRatio() != board_.devicePixelRatio() ||
        !spare_.isDetached()) {
        spare_ = QImage(board_.size(), QImage::Format_RGB32);
        if (spare_.isNull()) return;
        spare_.setDevicePixelRatio(board_.devicePixelRatio());
    }
    std::swap(board_, spare_);
}

void BoardPainter::LoadSideTexture() {
    // The texture repeats every 128 logical pixels at any density: its "@2x" drawing when the
    // screen has more than one device pixel per logical pixel, stretched to the exact size.
    sideRatio_ = ratio_;
    QImage texture(SideTextureResource);
    if (texture.isNull()) {
        sideTexture_ = QImage();
        return;
    }
    if (ratio_ > 1.0) {
        const QImage dense(QString::fromStdString(DoubleDensityPath(SideTextureResource)));
        if (!dense.isNull()) texture = dense;
    }
    // Scaled as 32-bit pixels: the resource is a 256-colour picture.
    texture = texture.convertToFormat(QImage::Format_RGB32);
    const QSize size(std::max(1, Dev(128)), std::max(1, Dev(128)));
    if (ratio_ != 1.0 && texture.size() != size)
        texture = texture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    sideTexture_ = texture;
}

void BoardPainter::StartBackground(const GameState& g) {
    if (!setupPending_ || backgroundAhead_.valid() || !DenseBoard(g, ratio_) || g.backgroundPath[0] == '\0' ||
        !HasRegularFile(DoubleDensityPath(g.backgroundPath)))
        return;
    // A decode started when the window was made is taken when it is for these files: the thread
    // that decodes it stretches it too, unless it has moved on.
    std::future<QImage> decoded = std::move(backgroundDecoded_);
    const bool same = std::exchange(backgroundDecodedKey_, std::string()) == PictureKey(g.backgroundPath, ratio_, true);
    std::shared_ptr<StretchOrder> order = same ? stretchOrder_ : nullptr;
    if (order) backgroundAhead_ = order->Place(FrameOf(g, ratio_));
    if (backgroundAhead_.valid()) return;
    if (stretchOrder_) stretchOrder_->GiveUp();
    if (!same) decoded = {};
    backgroundAhead_ = DecodeDenseBackgroundAhead(g, ratio_, std::move(decoded), &background_);
}

bool BoardPainter::SetUp(GameState& g, GameHost& host) {
    setupPending_ = false;
    // A set-up that does not ask the thread decoding ahead to stretch the background lets it go on
    // to the faces at once.
    struct LetGo {
        const std::shared_ptr<StretchOrder>& order;
        ~LetGo() {
            if (order) order->GiveUp();
        }
    } letGo{stretchOrder_};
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
    if (g.backgroundPath[0] != '\0') {
        // When an "@2x" companion will be drawn, it is decoded and stretched on a thread of its own
        // (the rebuild takes it) and the background itself is only checked; otherwise the
        // background is decoded here once and kept, so the rebuild only stretches it.
        if (DenseBoard(g, ratio_) && HasRegularFile(DoubleDensityPath(g.backgroundPath))) {
            StartBackground(g);
            JpegDecoder own;
            if (!own.ReadParameters(g.backgroundPath)) {
                backgroundAhead_ = {};
                host.ShowMessage(MsgCannotLoadImage, CaptionEmpty);
                WriteErrorLog(LogBackgroundFirstAttempt);
                return false;
            }
            // A fresh start, but for the picture as decoded that the stretch ahead hands over.
            Background fresh;
            fresh.aheadDecoded = std::move(background_.aheadDecoded);
            fresh.aheadKey = std::move(background_.aheadKey);
            background_ = std::move(fresh);
            background_.backgroundWidth = own.width;
            background_.backgroundHeight = own.height;
        } else {
            auto pic = std::make_unique<ImageSurface>();
            if (!pic->LoadJpeg(g.backgroundPath)) {
                host.ShowMessage(MsgCannotLoadImage, CaptionEmpty);
                WriteErrorLog(LogBackgroundFirstAttempt);
                return false;
            }
            background_.backgroundWidth = pic->width;
            background_.backgroundHeight = pic->height;
            background_.backgroundPicture = std::move(pic);
            background_.key = PictureKey(g.backgroundPath, ratio_, DenseBoard(g, ratio_));
            background_.preparedFor = QSize();
        }
    }
    LoadSideTexture();
    return true;
}

bool BoardPainter::Rebuild(GameState& g, GameHost& host, Tileset& ts, QImage& window) {
    if (g.gameStarted == 1) {
        LoadLayout(g, host, g.layoutPath);
        SortLayerTiles(g);
        ReadTilesetFile(ts, host, g.tilesetPath);
    }
    // The "@2x" background decodes on the other core while the faces are prepared: the one the
    // set-up started, or a new one unless the background is already prepared as it stands.
    std::future<QImage> background = std::move(backgroundAhead_);
    if (!background.valid() && !BackgroundIsPrepared(background_, g, ratio_))
        background = DecodeDenseBackgroundAhead(g, ratio_, KeptDecodedBackground(background_, g, ratio_), &background_);
    if (!PrepareFacePicture(faces_, g, ts, host, ratio_)) return false;
    // The background is prepared first and copied only once it is ready: a failed preparation
    // leaves the board image, and the frame the window shows, as they were. The background (or
    // black) then covers the whole board image, so the window lets go of the last frame instead
    // of having it copied into the board image (or a fresh image made) just to be covered.
    QImage none;
    if (!PrepareBackground(background_, g, host, none, ratio_, &background)) return false;
    if (!board_.isDetached() && window.constBits() == board_.constBits()) window = QImage();
    RepaintBackground(background_, g, board_, ratio_);
    return true;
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
    // The window moved to a screen of another density: the same pictures, made again at the new one
    // (the background is copied onto the new board image as it is made).
    if (sideRatio_ != ratio_) LoadSideTexture();
    if (g.boardImageStale != 1 && faces_.facePicture && faces_.ratio != ratio_) {
        if (!PrepareFacePicture(faces_, g, ts, host, ratio_) || !PrepareBackground(background_, g, host, board_, ratio_)) {
            g.boardImageStale = 1;  // the next paint tries the whole rebuild again
            return PaintResult::Stopped;
        }
    }
    if (g.boardImageStale == 1) {
        if (!Rebuild(g, host, ts, window)) return PaintResult::Stopped;
        g.boardImageStale = 0;
    }
    // A set-up without a rebuild after it (the board already at its size) still finishes the
    // background it started.
    if (backgroundAhead_.valid() && !PrepareBackground(background_, g, host, board_, ratio_, &backgroundAhead_))
        return PaintResult::Stopped;
    // The window's picture is the last frame, sharing the board image's pixels: it lets go of them
    // here, so this frame is drawn straight into the board image instead of into a fresh copy of
    // all of it (during a deal every step of the progress bar paints the board). Anyone else still
    // holding that frame keeps it unchanged.
    if (!board_.isDetached() && window.constBits() == board_.constBits()) window = QImage();
    if (g.fullRedraw || arrowsShown_) {
        TakeSpareBoard(g);
        RepaintBackground(background_, g, board_, ratio_);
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

// Everything below is drawn in device pixels: a logical span [a, b) covers [Dev(a), Dev(b)), and
// a line one logical pixel wide is `t` device pixels wide. At ratio 1 both are the identity, so the
// frame is pixel for pixel the one drawn on an unscaled screen; at ratio 2 every rectangle doubles
// while the slanted side edges step one device pixel at a time.
void BoardPainter::DrawBoard(const GameState& g, const Tileset& ts) {
    // The tiles are drawn in bands of rows (two on a scaled screen's large image, on two threads),
    // each band every tile in order but only its own rows. The selection mark goes through QPainter
    // in the middle of the tiles, so a board that shows one is drawn in one band; so is a board of
    // a few tiles (the deal's progress bar repaints an empty one), where a thread costs more.
    constexpr int TilesWorthSplitting = 8;
    int present = 0;
    for (int layer = 0; layer < UsedLayerCount(g) && present < TilesWorthSplitting; ++layer)
        for (int slot = 0; slot < UsedSlotCount(g, layer); ++slot) present += g.tiles[layer][slot].present == 1;
    uchar* const bits = board_.bits();
    if (g.firstSelected == 1 || present < TilesWorthSplitting)
        DrawTiles(g, ts, bits, 0, board_.height());
    else
        InRowBands(board_.width(), board_.height(), [&](int top, int bottom) { DrawTiles(g, ts, bits, top, bottom); });
    if (g.hintShown == 1) DrawArrowPair(g, g.hintPair);
    if (g.demoRunning == 1 || g.trainingActive == 1) DrawArrowPair(g, g.guidePair);
}

void BoardPainter::DrawTiles(const GameState& g, const Tileset& ts, uchar* bits, int top, int bottom) {
    Spans s(board_, bits, top, bottom);
    const int d = g.layerStep;
    const QImage* pic = faces_.facePicture && faces_.facePicture->IsValid() ? &faces_.facePicture->surface : nullptr;
    const uint32_t sidePen = SidePenColour;
    const uint32_t sideFallback = 0xffe6dec4;  // plain ivory when the texture is missing
    const uint32_t shadow = shadowColour_;
    const int e = (shadowPenWidth_ - 1) / 2;  // how far a wide shadow pen reaches past the outline
    const int t = std::max(1, Dev(1));        // one logical pixel of line
    const int kLast = std::max(Dev(d), 0);    // the side depth
    const int kEnd = kLast + t - 1;           // last row (column) of a side
    const QImage& tex = sideTexture_;
    const uint32_t* texBits = tex.isNull() ? nullptr : reinterpret_cast<const uint32_t*>(tex.constBits());
    const size_t texStride = tex.isNull() ? 0 : static_cast<size_t>(tex.bytesPerLine() / 4);
    const int texW = tex.width(), texH = tex.height();

    for (int layer = 0; layer < UsedLayerCount(g); ++layer) {
        for (int slot = 0; slot < UsedSlotCount(g, layer); ++slot) {
            const TileRef ref{layer, slot};
            const TileSlot& tile = g.At(ref);
            if (tile.present != 1) continue;
            const int lx = tile.x - layer * d, ly = tile.y - layer * d;
            const int X = Dev(lx), Y = Dev(ly), W = Dev(lx + tile.width) - X, H = Dev(ly + tile.height) - Y;

            // Face, unless an identical tile lies exactly on it.
            if (!CoveredExactly(g, ref)) {
                const QPoint src = FaceSource(faces_, ts, tile.face);
                CopyCell(s, X, Y, W, H, pic, Dev(src.x()), Dev(src.y()));
            }
            // Bottom side (X, Y+H) (X+W, Y+H) (X+W+d, Y+H+d) (X+d, Y+H+d): outline in the side pen,
            // inside the texture.
            for (int k = std::max(0, s.Top() - (Y + H)); k <= std::min(kEnd, s.Bottom() - 1 - (Y + H)); ++k) {
                const int y = Y + H + k;
                if (k < t || k >= kLast) {
                    const int shift = std::min(k, kLast);
                    s.Fill(y, X + shift, X + W + shift + t - 1, sidePen);
                } else {
                    s.Fill(y, X + k, X + k + t - 1, sidePen);
                    s.Texture(y, X + k + t, X + W + k - 1, tex, sideFallback);
                    s.Fill(y, X + W + k, X + W + k + t - 1, sidePen);
                }
            }
            // Right side (X+W, Y) (X+W, Y+H) (X+W+d, Y+H+d) (X+W+d, Y+d), column by column.
            for (int k = std::max(0, -(X + W)); k <= std::min(kEnd, s.Width() - 1 - (X + W)); ++k) {
                const int x = X + W + k;
                const int shift = std::min(k, kLast);
                const int y0 = std::max(Y + shift, s.Top()), y1 = std::min(Y + H + shift + t - 1, s.Bottom() - 1);
                if (y0 > y1) continue;
                if (k < t || k >= kLast) {
                    for (int y = y0; y <= y1; ++y) s.Row(y)[x] = sidePen;
                } else {
                    for (int y = std::max(Y + k, s.Top()); y <= std::min(Y + k + t - 1, s.Bottom() - 1); ++y)
                        s.Row(y)[x] = sidePen;
                    const int yEnd = std::min(Y + H + k - 1, s.Bottom() - 1);
                    int y = std::max(Y + k + t, s.Top());
                    if (texBits) {
                        // Down the texture's column x, wrapping at its height.
                        const uint32_t* column = texBits + x % texW;
                        int ty = y % texH;
                        for (; y <= yEnd; ++y) {
                            s.Row(y)[x] = column[static_cast<size_t>(ty) * texStride];
                            if (++ty == texH) ty = 0;
                        }
                    } else {
                        for (; y <= yEnd; ++y) s.Row(y)[x] = sideFallback;
                    }
                    for (int y = std::max(Y + H + k, s.Top()); y <= std::min(Y + H + k + t - 1, s.Bottom() - 1); ++y)
                        s.Row(y)[x] = sidePen;
                }
            }
            // One-pixel black frame on the outermost pixels of the tile.
            if (W > 0 && H > 0) {
                const auto black = [](uint32_t) { return Black; };
                s.ApplyRect(X, Y, X + W - 1, Y + t - 1, black);
                s.ApplyRect(X, Y + H - t, X + W - 1, Y + H - 1, black);
                s.ApplyRect(X, Y, X + t - 1, Y + H - 1, black);
                s.ApplyRect(X + W - t, Y, X + W - 1, Y + H - 1, black);
            }
            // Shadow strips: each pixel becomes old AND shadow colour.
            const auto darken = [shadow](uint32_t px) { return px & shadow; };
            // A logical rectangle given by its inclusive corners, in device pixels.
            const auto devRect = [&](int x0, int y0, int x1, int y1, auto op) {
                s.ApplyRect(Dev(x0), Dev(y0), Dev(x1 + 1) - 1, Dev(y1 + 1) - 1, op);
            };
            const int lw = tile.width, lh = tile.height;
            if (NoTileJustAbove(g, ref)) devRect(lx - d - e, ly - d - e, lx + lw - d + e, ly + e, darken);
            if (OpenLeftWide(g, ref)) devRect(lx - d - e, ly - d - e, lx + e, ly + lh - d + e, darken);

            // Selection mark: four green bevels, 5 pixels wide, outlined in the base pen.
            if (g.firstSelected == 1 && g.firstPick == ref) {
                QPainter p(&board_);
                p.setPen(QPen(QColor::fromRgb(BasePenColour), 0));
                p.setBrush(QColor::fromRgb(MarkColour));
                const int x = lx, y = ly, w = lw, h = lh;
                const QPoint bevels[4][4] = {
                    {{x, y}, {x, y + h}, {x + 5, y + h - 5}, {x + 5, y + 5}},
                    {{x, y + h}, {x + w, y + h}, {x + w - 5, y + h - 5}, {x + 5, y + h - 5}},
                    {{x + w, y + h}, {x + w, y}, {x + w - 5, y + 5}, {x + w - 5, y + h - 5}},
                    {{x, y}, {x + w, y}, {x + w - 5, y + 5}, {x + 5, y + 5}},
                };
                for (const auto& b : bevels) p.drawPolygon(b, 4, Qt::WindingFill);
            }
            // Hint mark: the face inverted, its outline (one pixel past the right and bottom edge,
            // as an outlined polygon reaches) becomes NOT (old AND hint pen); each pixel once.
            if (g.hintShown == 1 && (g.hintPair.first == ref || g.hintPair.second == ref)) {
                s.ApplyRect(X + t, Y + t, X + W - 1, Y + H - 1, [](uint32_t px) { return ~px | Opaque; });
                const auto outline = [](uint32_t px) { return ~(px & HintPenColour) | Opaque; };
                s.ApplyRect(X, Y, X + W + t - 1, Y + t - 1, outline);
                if (H > 0) s.ApplyRect(X, Y + H, X + W + t - 1, Y + H + t - 1, outline);
                s.ApplyRect(X, Y + t, X + t - 1, Y + H - 1, outline);
                if (W > 0) s.ApplyRect(X + W, Y + t, X + W + t - 1, Y + H - 1, outline);
            }
        }
    }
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
    // A board wider than the 1024 pixels the game was drawn for enlarges the font with it.
    QFont font = QGuiApplication::font();
    if (g.boardWidth > DesignWidth) {
        const double grow = static_cast<double>(g.boardWidth) / DesignWidth;
        if (font.pixelSize() > 0)
            font.setPixelSize(static_cast<int>(font.pixelSize() * grow + 0.5));
        else if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * grow);
    }
    p.setFont(font);
    const QFontMetrics fm = p.fontMetrics();
    const QString text = QCoreApplication::translate("Board", PauseText);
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
    const int w = Dev(g.boardWidth), h = Dev(g.boardHeight);
    if (window.isNull() || window.width() != w || window.height() != h || window.devicePixelRatio() != ratio_) {
        if (g.boardWidth <= 0 || g.boardHeight <= 0 || w <= 0 || h <= 0 || int64_t{w} * h > MaxPicturePixels)
            return false;
        window = QImage(w, h, QImage::Format_RGB32);
        window.setDevicePixelRatio(ratio_);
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
