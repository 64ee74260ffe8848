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
    const QPoint origin = board ? board->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    zoomRect_ = ZoomRectangle(QPoint(g.zoomPointX, g.zoomPointY), origin, cell_.width(), cell_.height());
    setGeometry(zoomRect_);
}

bool TileZoomWindow::Run(const GameState& g, const Tileset& ts, QWidget* board) {
    if (!HasTarget(g, ts)) return false;
    TileZoomWindow zoom(g, ts, board);
    zoom.exec();
    return true;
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

QImage TileZoomWindow::SharpestFace(const char* tilesetImagePath, const QRect& cell, const QSize& size, double ratio) {
    // The picture is decoded at every paint, so the popup always shows the current tileset. On a
    // scaled screen the face comes from the "@2x" picture when there (its cell doubled) and is
    // stretched to the device size, so the enlarged face is as sharp as the picture allows.
    const QSize device(DevicePx(ratio, size.width()), DevicePx(ratio, size.height()));
    ImageSurface picture;
    if (ratio > 1.0 && picture.LoadJpeg(DoubleDensityPath(tilesetImagePath))) {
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
    const QImage face = SharpestFace(g_.tilesetImagePath, cell_, size(), devicePixelRatioF());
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
