// The choosers' pictures: layouts drawn from their files by the board painter with faces of one
// colour, rows of tileset faces, and backgrounds under a few tiles.
#include "render/layout_preview.h"

#include <QPainter>

#include <algorithm>

#include "board/layout.h"
#include "board/tileset.h"
#include "render/image_surface.h"
#include "render/picture_density.h"

namespace tarnwick {

namespace {

// The face colour TilesetFaceColour falls back to when the tileset or its face picture cannot be
// read, or when no cell covers any pixel of the picture.
constexpr QRgb Ivory = 0xffe6dec4;
constexpr QRgb PreviewBack = 0xff26463a;  // the deep green of a card table

// Keeps quiet, and remembers whether anything would have been said.
class QuietHost : public NullHost {
public:
    // Every message is answered Ok so the call carries on, and only the fact that one was asked
    // for is kept; BackgroundPreview throws away a picture whose drawing raised any message.
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageButtons, MessageOwner) override {
        said = true;
        return MessageAnswer::Ok;
    }
    bool said = false;
};

// The face picture a previewer draws from: the "@2x" one at a ratio above 1 when it decodes.
bool LoadFaces(ImageSurface& pic, const std::string& path, double ratio, int& density) {
    // The density multiplies the tileset's cell coordinates in CellOf; it stays 1 when the plain
    // picture is used, which includes a ratio above 1 whose "@2x" picture does not decode.
    density = 1;
    if (ratio > 1.0 && pic.LoadJpeg(DoubleDensityPath(path))) {
        density = 2;
        return true;
    }
    return pic.LoadJpeg(path);
}

// The tileset's source rectangle in picture pixels; for example srcX 10 and srcWidth 50 at density
// 2 give x 20 and width 100.
QRect CellOf(const TilesetEntry& e, int density) {
    return QRect(e.srcX * density, e.srcY * density, e.srcWidth * density, e.srcHeight * density);
}

}  // namespace

// A board of exactly 80 or exactly 200 tiles counts as Standard.
SizeClass ClassOfSize(int tiles) {
    if (tiles < 80) return SizeClass::Quick;
    if (tiles > 200) return SizeClass::Large;
    return SizeClass::Standard;
}

QImage BoardPainter::DrawShapes(GameState& g, QRgb face, QRgb back) {
    // The side texture is loaded again whenever it was last loaded at a pixel ratio other than the
    // current one.
    if (sideRatio_ != ratio_) LoadSideTexture();
    if (!EnsureBoardSurface(g)) return {};
    board_.fill(back);
    // A face picture of one colour as large as the largest tile: every face's cell is its corner.
    int w = 1, h = 1;
    // The layer and slot counts are clamped, so counts from a bad file never index past the tile
    // arrays; each size gets one pixel added to it.
    for (int layer = 0; layer < std::clamp(g.layerCount, 0, MaxLayers); ++layer) {
        for (int slot = 0; slot < std::clamp(g.layerTileCount[layer], 0, MaxSlotsPerLayer); ++slot) {
            w = std::max(w, Dev(g.tiles[layer][slot].width) + 1);
            h = std::max(h, Dev(g.tiles[layer][slot].height) + 1);
        }
    }
    // Capping at the board's size plus one keeps the face picture small even when a tile's size is
    // larger than the board.
    w = std::min(w, board_.width() + 1);
    h = std::min(h, board_.height() + 1);
    const ImageSurface* had = faces_.facePicture.get();
    // The old picture is kept only when it is big enough and already of this colour. Pixel (0, 0)
    // is enough to check because the whole picture is filled with one colour. If a new one cannot
    // be created, the preview is a null image.
    if (!had || had->surface.width() < w || had->surface.height() < h || had->surface.pixel(0, 0) != face) {
        auto pic = std::make_unique<ImageSurface>();
        if (!pic->Create(w, h)) return {};
        pic->surface.fill(face);
        faces_.facePicture = std::move(pic);
    }
    faces_.scaleX = 0;
    faces_.scaleY = 0;
    // Integer division truncates; for example, a shift of 6 on a board 512 pixels wide gives a
    // step of 3.
    g.layerStep = (g.layerShift * g.boardWidth) / 1024;
    static const Tileset noNames;
    DrawTiles(g, noNames, board_.bits(), 0, board_.height());
    QImage out;
    // The drawn board goes to the caller without a copy, and board_ is left as a null image.
    std::swap(out, board_);
    return out;
}

QRgb TilesetFaceColour(const std::string& tilesetPath, const std::string& facePicturePath) {
    auto ts = std::make_unique<Tileset>();
    QuietHost host;
    ImageSurface pic;
    if (!ReadTilesetFile(*ts, host, tilesetPath) || !pic.LoadJpeg(facePicturePath)) return Ivory;
    const QImage& img = pic.surface;
    uint64_t r = 0, gr = 0, b = 0, n = 0;
    // Entries are numbered from 1 and capped at MaxTilesetEntries. Each cell is clipped to the
    // picture, so the scan lines read stay inside it.
    for (int i = 1; i <= std::min(ts->entryCount, MaxTilesetEntries); ++i) {
        const QRect cell = CellOf(ts->entries[static_cast<size_t>(i)], 1).intersected(img.rect());
        // Every third pixel in each direction is sampled; a 30 x 30 cell gives 100 samples.
        for (int y = cell.top(); y <= cell.bottom(); y += 3) {
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = cell.left(); x <= cell.right(); x += 3) {
                r += static_cast<uint64_t>(qRed(row[x]));
                gr += static_cast<uint64_t>(qGreen(row[x]));
                b += static_cast<uint64_t>(qBlue(row[x]));
                ++n;
            }
        }
    }
    // No samples means that no cell overlaps the picture.
    if (n == 0) return Ivory;
    return qRgb(static_cast<int>(r / n), static_cast<int>(gr / n), static_cast<int>(b / n));
}

LayoutPreviewer::LayoutPreviewer(QSize size, double ratio, QRgb faceColour)
    : g_(std::make_unique<GameState>()), face_(faceColour) {
    g_->boardWidth = size.width();
    g_->boardHeight = size.height();
    painter_.SetDevicePixelRatio(ratio);
}

LayoutPreviewer::~LayoutPreviewer() = default;

LayoutFacts LayoutPreviewer::Draw(const std::string& layoutPath) {
    LayoutFacts facts;
    QuietHost host;
    GameState& g = *g_;
    if (!LoadLayout(g, host, layoutPath)) return facts;
    // The game's tile height leaves a layer one pixel above the one below at this size: on boards
    // of a few layers the preview raises each by two, so that the stacks can be told apart.
    g.layerShift = g.layerCount <= 8 ? std::max(6, (2 * DesignWidth + g.boardWidth - 1) / std::max(1, g.boardWidth)) : 6;
    SortLayerTiles(g);
    ResetBoard(g);
    // This is set only after the layout has loaded; the picture can still be null if drawing
    // fails.
    facts.readable = true;
    facts.tiles = g.tileTotal;
    facts.layers = std::clamp(g.layerCount, 0, MaxLayers);
    facts.picture = painter_.DrawShapes(g, face_, PreviewBack);
    return facts;
}

QImage TilesetFaceRow(const std::string& tilesetPath, const std::string& facePicturePath, int count, double ratio) {
    auto ts = std::make_unique<Tileset>();
    QuietHost host;
    ImageSurface pic;
    int density = 1;
    if (!ReadTilesetFile(*ts, host, tilesetPath) || ts->entryCount <= 0 || count <= 0 ||
        !LoadFaces(pic, facePicturePath, ratio, density))
        return {};
    const int n = std::min(ts->entryCount, MaxTilesetEntries);
    const int shown = std::min(count, n);
    constexpr int Gap = 6;
    int width = 0, height = 0;
    for (int i = 0; i < shown; ++i) {
        // The index 1 + i * n / shown spreads the chosen faces evenly over entries 1..n; with n 42
        // and shown 6 it picks entries 1, 8, 15, 22, 29 and 36.
        const TilesetEntry& e = ts->entries[static_cast<size_t>(1 + i * n / shown)];
        width += std::clamp(e.srcWidth, 0, 1024) + (i > 0 ? Gap : 0);
        height = std::max(height, std::clamp(e.srcHeight, 0, 768));
    }
    if (width <= 0 || height <= 0) return {};
    // The image is allocated in device pixels. setDevicePixelRatio at the end makes it present at
    // its logical size.
    QImage row(DevicePx(ratio, width), DevicePx(ratio, height), QImage::Format_ARGB32_Premultiplied);
    if (row.isNull()) return {};
    row.fill(Qt::transparent);
    QPainter p(&row);
    // Smoothing is needed only when the picture's density differs from the ratio. With the "@2x"
    // picture at ratio 2, the cells copy pixel for pixel.
    p.setRenderHint(QPainter::SmoothPixmapTransform, density != ratio);
    int x = 0;
    for (int i = 0; i < shown; ++i) {
        const TilesetEntry& e = ts->entries[static_cast<size_t>(1 + i * n / shown)];
        const int w = std::clamp(e.srcWidth, 0, 1024), h = std::clamp(e.srcHeight, 0, 768);
        // Each width is taken as the difference of the device positions of both edges, so
        // neighbouring faces and gaps meet without overlap at any ratio.
        const QRect target(DevicePx(ratio, x), 0, DevicePx(ratio, x + w) - DevicePx(ratio, x), DevicePx(ratio, h));
        p.drawImage(target, pic.surface, CellOf(e, density));
        x += w + Gap;
    }
    p.end();
    row.setDevicePixelRatio(ratio);
    return row;
}

QImage BackgroundPreview(const std::string& backgroundPath, const std::string& tilesetPath,
                         const std::string& facePicturePath, QSize size, double ratio) {
    auto g = std::make_unique<GameState>();
    auto ts = std::make_unique<Tileset>();
    QuietHost host;
    if (!ReadTilesetFile(*ts, host, tilesetPath) || ts->entryCount <= 0) return {};
    g->boardWidth = size.width();
    g->boardHeight = size.height();
    CopyPath(g->backgroundPath, backgroundPath.c_str());
    CopyPath(g->tilesetPath, tilesetPath.c_str());
    CopyPath(g->tilesetImagePath, facePicturePath.c_str());
    // Four tiles in a square and one on them, in the middle of the design board.
    constexpr int TileW = 150, TileH = 194;
    // Each row holds the layer, then x and y on the design board; the positions and the tile size
    // are scaled to `size` through DesignWidth and DesignHeight.
    const int at[5][3] = {{0, 362, 190}, {0, 512, 190}, {0, 362, 384}, {0, 512, 384}, {1, 437, 287}};
    g->layerCount = 2;
    for (int i = 0; i < 5; ++i) {
        const int layer = at[i][0];
        // The post-increment makes each layer's count double as the index of the next free slot.
        TileSlot& s = g->tiles[static_cast<size_t>(layer)][static_cast<size_t>(g->layerTileCount[layer]++)];
        s.x = at[i][1] * size.width() / DesignWidth;
        s.y = at[i][2] * size.height() / DesignHeight;
        s.width = TileW * size.width() / DesignWidth;
        s.height = TileH * size.height() / DesignHeight;
        // Faces are taken seven apart, wrapped by the entry count; with 42 entries they are 0, 7,
        // 14, 21 and 28.
        s.face = (i * 7) % ts->entryCount;
        s.present = 1;
    }
    g->boardImageStale = 1;
    g->fullRedraw = 1;
    BoardPainter painter;
    painter.SetDevicePixelRatio(ratio);
    QImage window;
    // A result other than a board, or any message the painter raised, gives a null picture.
    if (painter.Paint(*g, host, *ts, window) != PaintResult::Board || host.said) return {};
    return window;
}

}  // namespace tarnwick
