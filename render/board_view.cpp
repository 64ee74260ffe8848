// Painting the board widget: compose with the board painter, then one copy to the screen.
#include "render/board_view.h"

#include "render/image_surface.h"
#include "render/picture_density.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace tarnwick {

BoardView::BoardView(GameState& g, GameHost& host, Tileset& ts, QWidget* parent)
    : QWidget(parent), g_(g), host_(host), ts_(ts) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void BoardView::paintEvent(QPaintEvent*) {
    // Composed at the screen's density, so that the copy below maps one image pixel to one device
    // pixel (the image carries its ratio, so the copy is sized in logical pixels).
    painter_.SetDevicePixelRatio(devicePixelRatioF());
    painter_.StartBackground(g_);
    // A new backing store is mapped in one go while the background is still being prepared.
    if (QBackingStore* store = backingStore()) {
        if (auto* image = dynamic_cast<QImage*>(store->paintDevice()); image && image->constBits() != storeBits_) {
            storeBits_ = image->constBits();
            PopulateForWriting(*image);
        }
    }
    lastPaint_ = painter_.Paint(g_, host_, ts_, window_);
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect board(g_.boardLeft, g_.boardTop, g_.boardWidth, g_.boardHeight);
    if (g_.clientWidth > 0 && g_.clientHeight > 0) PaintAround(p, board);
    if (window_.isNull()) {
        // Nothing composed yet (the first paint stopped at a failure): show black, not stale memory.
        p.fillRect(g_.clientWidth > 0 ? board : rect(), Qt::black);
        return;
    }
    p.drawImage(board.topLeft(), window_);
}

void BoardView::PaintAround(QPainter& p, const QRect& board) {
    // The client area beyond the board: the background made for the whole area, or black.
    const QRegion around = QRegion(rect()) - QRegion(board);
    if (around.isEmpty()) return;
    const ImageSurface* pic = painter_.BackgroundState().backgroundPicture.get();
    const double ratio = painter_.DevicePixelRatio();
    const QSize device(DevicePx(ratio, g_.clientWidth), DevicePx(ratio, g_.clientHeight));
    const bool covers = g_.backgroundPath[0] != '\0' && pic && pic->IsValid() && pic->surface.size() == device;
    for (const QRect& r : around) {
        if (!covers) {
            p.fillRect(r, Qt::black);
            continue;
        }
        const QRect source(DevicePx(ratio, r.left()), DevicePx(ratio, r.top()),
                           DevicePx(ratio, r.right() + 1) - DevicePx(ratio, r.left()),
                           DevicePx(ratio, r.bottom() + 1) - DevicePx(ratio, r.top()));
        p.drawImage(QRectF(r), pic->surface, QRectF(source));
    }
}

}  // namespace tarnwick
