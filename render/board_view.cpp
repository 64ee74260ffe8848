// Painting the board widget: compose with the board painter, then one copy to the screen.
#include "render/board_view.h"

#include "render/focus_ring.h"
#include "render/image_surface.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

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
    if (window_.isNull()) {
        // Nothing composed yet (the first paint stopped at a failure): show black, not stale memory.
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, window_);
    // No ring over the pause screen or the demo, where keys do nothing.
    if (!focusTile_.IsNone() && g_.paused == 0 && g_.demoRunning == 0)
        DrawFocusRing(p, g_, focusTile_, devicePixelRatioF());
}

}  // namespace tarnwick
