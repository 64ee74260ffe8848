// Making blank surfaces, decoding JPEG pictures straight into them, and stretching pictures.
#include "render/image_surface.h"

#include <QPainter>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <future>
#include <system_error>

#include "render/image_log.h"
#include "render/jpeg_decoder.h"

namespace tarnwick {

void PopulateForWriting(const QImage& image) {
#ifdef MADV_POPULATE_WRITE
    if (image.isNull()) return;
    // Only whole pages inside the pixels: the pages at either end may hold other data too.
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t begin = reinterpret_cast<uintptr_t>(image.constBits());
    const uintptr_t end = begin + static_cast<uintptr_t>(image.sizeInBytes());
    const uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)image;
#endif
}

namespace {

// Rows y0..y1 (exclusive) of the w x h image whose pixels start at `base`, `stride` bytes a row.
void DrawBand(const QImage& picture, uchar* base, qsizetype stride, int w, int h, int y0, int y1, bool fresh) {
    QImage band(base + static_cast<size_t>(y0) * static_cast<size_t>(stride), w, y1 - y0, stride,
                QImage::Format_RGB32);
    if (fresh) PopulateForWriting(band);
    QPainter painter(&band);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(0, -y0);
    painter.drawImage(QRect(0, 0, w, h), picture);
}

}  // namespace

void InRowBands(int w, int h, const std::function<void(int top, int bottom)>& work) {
    // Below about a million pixels a second thread costs more than it saves.
    constexpr int64_t PixelsWorthSplitting = int64_t{1} << 20;
    const int mid = int64_t{w} * h >= PixelsWorthSplitting && h >= 2 ? h / 2 : h;
    std::future<void> lower;
    if (mid < h) {
        try {
            lower = std::async(std::launch::async, [&work, mid, h] { work(mid, h); });
        } catch (const std::system_error&) {
            work(0, h);
            return;
        }
    }
    work(0, mid);
    if (lower.valid()) lower.get();
}

void DrawStretched(const QImage& picture, QImage& out, bool fresh) {
    if (out.isNull() || picture.isNull() || out.format() != QImage::Format_RGB32) return;
    // Detached here, once: the bands only write through their own images.
    uchar* const base = out.bits();
    const qsizetype stride = out.bytesPerLine();
    const int w = out.width(), h = out.height();
    InRowBands(w, h, [&picture, base, stride, w, h, fresh](int top, int bottom) {
        // Each band reads the picture through a copy of its own (a shared reference).
        const QImage source = picture;
        DrawBand(source, base, stride, w, h, top, bottom, fresh);
    });
}

bool ImageSurface::Create(int w, int h) {
    if (w <= 0 || h <= 0) {
        WriteImageLog(LogNullSize);
        return false;
    }
    width = w;
    height = h;
    surface = QImage();
    if (int64_t{w} * h <= MaxPicturePixels) surface = QImage(w, h, QImage::Format_RGB32);
    if (surface.isNull()) {
        char text[100];
        std::snprintf(text, sizeof text, LogCannotCreateBitmap1, w, h);
        WriteImageLog(text);
        return false;
    }
    return true;
}

bool ImageSurface::LoadJpeg(const std::string& path) {
    JpegDecoder decoder;
    if (!decoder.ReadParameters(path)) return false;
    if (!Create(decoder.width, decoder.height)) return false;
    // On little-endian machines the surface's rows are blue, green, red, 0xff in memory, so the
    // decoder writes them directly.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "Format_RGB32 is written as blue-green-red-x bytes");
    if (!decoder.ReadPicture(surface.bits(), static_cast<int>(surface.bytesPerLine()), PixelOrder::Bgrx)) {
        surface = QImage();
        return false;
    }
    return true;
}

}  // namespace tarnwick
