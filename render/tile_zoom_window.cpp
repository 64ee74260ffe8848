// Placing, enlarging, painting and closing the tile zoom popup.
#include "render/tile_zoom_window.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "render/image_surface.h"
#include "render/jpeg_decoder.h"
#include "render/picture_density.h"

namespace tarnwick {
namespace {

const TilesetEntry* TargetEntry(const GameState& g, const Tileset& ts) {
    if (!IsUsedSlot(g, g.zoomTile)) return nullptr;
    const int32_t face = g.At(g.zoomTile).face;
    if (face < 0 || face >= MaxTilesetEntries) return nullptr;
    return &ts.entries[face + 1];
}

}  // namespace

TileZoomWindow::TileZoomWindow(const GameState& g, const Tileset& ts, QWidget* board)
    : QDialog(board, Qt::Popup | Qt::FramelessWindowHint), g_(g), ts_(ts) {
    setModal(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setObjectName("dialog142");
    if (const TilesetEntry* e = TargetEntry(g, ts)) cell_ = QRect(e->srcX, e->srcY, e->srcWidth, e->srcHeight);
    // The click point is in the board's pixels; the board lies at its corner in the client area.
    const QPoint corner(g.boardLeft, g.boardTop);
    const QPoint origin = board ? board->mapToGlobal(corner) : corner;
    const QSize shown = ShownSize(g, cell_.size());
    zoomRect_ = ZoomRectangle(QPoint(g.zoomPointX, g.zoomPointY), origin, shown.width(), shown.height());
    setGeometry(zoomRect_);
}

bool TileZoomWindow::Run(const GameState& g, const Tileset& ts, QWidget* board) {
    if (!HasTarget(g, ts)) return false;
    TileZoomWindow zoom(g, ts, board);
    zoom.exec();
    return true;
}

QSize TileZoomWindow::ShownSize(const GameState& g, QSize face) {
    if (g.boardWidth <= DesignWidth) return face;
    const double scale = static_cast<double>(g.boardWidth) / DesignWidth;
    return QSize(static_cast<int>(face.width() * scale + 0.5), static_cast<int>(face.height() * scale + 0.5));
}

bool TileZoomWindow::HasTarget(const GameState& g, const Tileset& ts) { return TargetEntry(g, ts) != nullptr; }

QRect TileZoomWindow::ZoomRectangle(QPoint click, QPoint clientOrigin, int faceWidth, int faceHeight) {
    return QRect(click.x() - faceWidth / 2 + clientOrigin.x(), click.y() - faceHeight / 2 + clientOrigin.y(),
                 faceWidth, faceHeight);
}

QImage TileZoomWindow::StretchedCell(const QImage& picture, const QRect& cell, const QSize& size) {
    if (cell.width() <= 0 || cell.height() <= 0 || size.isEmpty()) return QImage();
    if (int64_t{cell.width()} * cell.height() > MaxPicturePixels ||
        int64_t{size.width()} * size.height() > MaxPicturePixels)
        return QImage();
    QImage piece;
    if (picture.rect().contains(cell)) {
        piece = picture.copy(cell);
    } else {
        piece = QImage(cell.size(), QImage::Format_RGB32);
        piece.fill(Qt::black);
        QPainter p(&piece);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect inside = picture.rect().intersected(cell);
        if (!inside.isEmpty()) p.drawImage(inside.topLeft() - cell.topLeft(), picture, inside);
    }
    if (piece.size() == size) return piece;
    return piece.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage TileZoomWindow::SharpestFace(const char* tilesetImagePath, const QRect& cell, const QSize& size, double ratio,
                                    bool dense) {
    // The picture is decoded at every paint, so the popup always shows the current tileset. Where
    // the board uses the "@2x" pictures the face comes from that picture when there (its cell
    // doubled) and is stretched to the device size, so the enlarged face is as sharp as the
    // picture allows.
    const QSize device(DevicePx(ratio, size.width()), DevicePx(ratio, size.height()));
    ImageSurface picture;
    if (dense && picture.LoadJpeg(DoubleDensityPath(tilesetImagePath))) {
        QImage face = StretchedCell(picture.surface, QRect(cell.topLeft() * 2, cell.size() * 2), device);
        face.setDevicePixelRatio(ratio);
        return face;
    }
    if (!picture.LoadJpeg(tilesetImagePath)) return QImage();
    QImage face = StretchedCell(picture.surface, cell, ratio == 1.0 ? size : device);
    face.setDevicePixelRatio(ratio);
    return face;
}

void TileZoomWindow::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    const QImage face =
        SharpestFace(g_.tilesetImagePath, cell_, size(), ratio, UsesDoubleDensity(ratio, g_.boardWidth));
    if (face.isNull()) return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, face);
}

void TileZoomWindow::mousePressEvent(QMouseEvent* event) {
    if (!rect().contains(event->position().toPoint())) {
        done(1);  // a click elsewhere: the popup lost the mouse
    } else if (event->button() == Qt::LeftButton) {
        done(0);
    } else if (event->button() == Qt::RightButton) {
        zoomRect_ = Enlarged(zoomRect_);
        setGeometry(zoomRect_);
        repaint();
    }
    event->accept();
}

void TileZoomWindow::mouseMoveEvent(QMouseEvent* event) {
    // While the popup holds the mouse, a move outside it is the pointer leaving across its edge.
    if (!rect().contains(event->position().toPoint())) done(1);
}

void TileZoomWindow::leaveEvent(QEvent*) { done(1); }

}  // namespace tarnwick
