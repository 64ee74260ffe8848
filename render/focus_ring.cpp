// Drawing the focus ring in whole device pixels at any pixel ratio.
#include "render/focus_ring.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "render/picture_density.h"

namespace tarnwick {

namespace {

bool OnBoard(const GameState& g, TileRef t) { return IsUsedSlot(g, t) && g.At(t).present == 1; }

// The painter's own rule: ratios outside 1..8 count as 1.
double Sane(double ratio) { return ratio >= 1.0 && ratio <= 8.0 ? ratio : 1.0; }

// Fills the device-pixel frame between `inner` and `inner` grown by `band`, on a painter whose
// coordinates are logical.
void FillFrame(QPainter& p, const QRect& inner, int band, double ratio, const QColor& colour) {
    const QRect outer = inner.adjusted(-band, -band, band, band);
    const QRect parts[] = {
        QRect(outer.left(), outer.top(), outer.width(), band),                       // top
        QRect(outer.left(), inner.bottom() + 1, outer.width(), band),                // bottom
        QRect(outer.left(), inner.top(), band, inner.height()),                      // left
        QRect(inner.right() + 1, inner.top(), band, inner.height()),                 // right
    };
    for (const QRect& d : parts)
        p.fillRect(QRectF(d.x() / ratio, d.y() / ratio, d.width() / ratio, d.height() / ratio), colour);
}

}  // namespace

int FocusRingBand(double ratio) {
    ratio = Sane(ratio);
    return std::max(2, DevicePx(ratio, 2));
}

QRect DrawnTileDeviceRect(const GameState& g, TileRef t, double ratio) {
    if (!IsUsedSlot(g, t)) return {};
    ratio = Sane(ratio);
    const TileSlot& s = g.At(t);
    const int lx = s.x - t.layer * g.layerStep, ly = s.y - t.layer * g.layerStep;
    const int x = DevicePx(ratio, lx), y = DevicePx(ratio, ly);
    const int w = DevicePx(ratio, lx + s.width) - x, h = DevicePx(ratio, ly + s.height) - y;
    // As the painter draws them: the sides reach the side depth plus one line past the face.
    const int line = std::max(1, DevicePx(ratio, 1));
    const int sides = std::max(DevicePx(ratio, g.layerStep), 0) + line;
    return QRect(x, y, w + sides, h + sides);
}

QRect FocusRingBounds(const GameState& g, TileRef t, double ratio) {
    if (!OnBoard(g, t)) return {};
    ratio = Sane(ratio);
    const int band = FocusRingBand(ratio);
    const int reach = FocusRingBands * band;
    const QRect d = DrawnTileDeviceRect(g, t, ratio).adjusted(-reach, -reach, reach, reach);
    // Whole logical pixels around the device rectangle.
    const int left = static_cast<int>(std::floor(d.left() / ratio));
    const int top = static_cast<int>(std::floor(d.top() / ratio));
    const int right = static_cast<int>(std::ceil((d.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((d.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

void DrawFocusRing(QPainter& p, const GameState& g, TileRef t, double ratio) {
    if (!OnBoard(g, t)) return;
    ratio = Sane(ratio);
    const int band = FocusRingBand(ratio);
    const QRect tile = DrawnTileDeviceRect(g, t, ratio);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRgb colours[FocusRingBands] = {FocusRingDarkColour, FocusRingLightColour, FocusRingDarkColour};
    for (int i = 0; i < FocusRingBands; ++i)
        FillFrame(p, tile.adjusted(-i * band, -i * band, i * band, i * band), band, ratio, QColor::fromRgb(colours[i]));
    p.restore();
}

}  // namespace tarnwick
