// Making blank surfaces and decoding JPEG pictures straight into them.
#include "render/image_surface.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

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
