// Writing a board image row span by row span: the painter's per-tile drawing goes straight into
// the pixels, band by band, without QPainter.
#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tarnwick {

// Row-span writer over a Format_RGB32 image, every span clipped to the image and to a band of its
// rows (top to bottom, exclusive): writers of different bands never touch the same pixel.
class Spans {
public:
    // `bits` are the pixels of `img`, taken once by the caller (taking them detaches the image).
    Spans(const QImage& img, uchar* bits, int top, int bottom)
        : bits_(reinterpret_cast<uint32_t*>(bits)),
          stride_(static_cast<size_t>(img.bytesPerLine() / 4)),
          w_(img.width()),
          top_(std::max(top, 0)),
          bottom_(std::min(bottom, img.height())) {}

    int Width() const { return w_; }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    uint32_t* Row(int y) { return bits_ + static_cast<size_t>(y) * stride_; }

    // Applies op(pixel) to x0..x1 (inclusive) of row y.
    template <typename Op>
    void Apply(int y, int x0, int x1, Op op) {
        if (y < top_ || y >= bottom_) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, w_ - 1);
        uint32_t* p = Row(y);
        for (int x = x0; x <= x1; ++x) p[x] = op(p[x]);
    }
    // The same over the rectangle x0..x1 by y0..y1, inclusive.
    template <typename Op>
    void ApplyRect(int x0, int y0, int x1, int y1, Op op) {
        for (int y = std::max(y0, top_); y <= std::min(y1, bottom_ - 1); ++y) Apply(y, x0, x1, op);
    }
    void Fill(int y, int x0, int x1, uint32_t c) {
        Apply(y, x0, x1, [c](uint32_t) { return c; });
    }
    void Put(int x, int y, uint32_t c) {
        if (x >= 0 && x < w_ && y >= top_ && y < bottom_) Row(y)[x] = c;
    }
    // Pattern fill anchored at the image origin, as a pattern brush lies on a surface.
    void Texture(int y, int x0, int x1, const QImage& tex, uint32_t fallback) {
        if (y < top_ || y >= bottom_) return;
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
    int w_, top_, bottom_;
};

// Copies a W x H cell of `pic` from (sx, sy) to (X, Y); whatever lies outside the picture is black.
inline void CopyCell(Spans& s, int X, int Y, int W, int H, const QImage* pic, int sx, int sy) {
    const int dx0 = std::max(X, 0), dx1 = std::min(X + W, s.Width());  // half-open
    if (dx0 >= dx1) return;
    const int pw = pic ? pic->width() : 0, ph = pic ? pic->height() : 0;
    for (int y = std::max(Y, s.Top()); y < std::min(Y + H, s.Bottom()); ++y) {
        uint32_t* out = s.Row(y);
        const int srcY = sy + (y - Y);
        int x = dx0;
        if (pic && srcY >= 0 && srcY < ph) {
            const uint32_t* in = reinterpret_cast<const uint32_t*>(pic->constScanLine(srcY));
            // Source columns sx + (x - X) that lie inside the picture.
            const int in0 = std::max(dx0, X - sx), in1 = std::min(dx1, X - sx + pw);
            for (; x < in0; ++x) out[x] = 0xff000000u;
            if (in0 < in1) {
                std::memcpy(out + in0, in + (sx + in0 - X), static_cast<size_t>(in1 - in0) * 4);
                x = in1;
            }
        }
        for (; x < dx1; ++x) out[x] = 0xff000000u;
    }
}

}  // namespace tarnwick
