// Measures of the bundled pictures shared by the content report and the content tests: how far
// apart two tile faces stay once they are seen in greys at board size through slightly blurred
// eyes, and how strongly the tiles stand out against a background.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarnwick::tools {

// Board size of a face at the default 1024 x 768 board and at the 800 x 600 board (tiles of 56 x 72
// design units).
inline constexpr QSize FaceAt1024(56, 72);
inline constexpr QSize FaceAt800(43, 56);

// Blur used to stand for reduced sharpness of sight: a Gaussian of this many board pixels.
inline constexpr double LowVisionBlur = 1.0;

// A face cut from the picture, scaled to `size` as the game scales it, turned to greys (0 .. 255)
// and blurred.
inline std::vector<double> GreyFace(const QImage& picture, const QRect& cell, QSize size, double sigma) {
    const QImage scaled = picture.copy(cell).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const int w = size.width(), h = size.height();
    std::vector<double> grey(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) grey[static_cast<size_t>(y) * w + x] = qGray(scaled.pixel(x, y));
    if (sigma <= 0) return grey;
    const int r = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> kernel(2 * r + 1);
    double sum = 0;
    for (int k = -r; k <= r; ++k) sum += kernel[k + r] = std::exp(-k * k / (2 * sigma * sigma));
    for (double& k : kernel) k /= sum;
    auto pass = [&](const std::vector<double>& in, bool across) {
        std::vector<double> out(in.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double v = 0;
                for (int k = -r; k <= r; ++k) {
                    const int sx = across ? std::clamp(x + k, 0, w - 1) : x;
                    const int sy = across ? y : std::clamp(y + k, 0, h - 1);
                    v += kernel[k + r] * in[static_cast<size_t>(sy) * w + sx];
                }
                out[static_cast<size_t>(y) * w + x] = v;
            }
        return out;
    };
    return pass(pass(grey, true), false);
}

// Root-mean-square difference of two grey faces of one size, in grey levels.
inline double GreyDistance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return a.empty() ? 0 : std::sqrt(sum / static_cast<double>(a.size()));
}

struct ClosestFaces {
    int first = -1, second = -1;
    double distance = 0;
};

// The two faces that are hardest to tell apart in greys at `size`.
inline ClosestFaces ClosestGreyPair(const QImage& picture, const std::vector<QRect>& cells, QSize size,
                                    double sigma = LowVisionBlur) {
    std::vector<std::vector<double>> faces;
    for (const QRect& c : cells) faces.push_back(GreyFace(picture, c, size, sigma));
    ClosestFaces best;
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) {
            const double d = GreyDistance(faces[i], faces[j]);
            if (best.first < 0 || d < best.distance) best = {static_cast<int>(i), static_cast<int>(j), d};
        }
    return best;
}

// Relative luminance of an sRGB colour (0 black .. 1 white).
inline double Luminance(const QColor& c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// Contrast ratio of two colours, 1 (equal) .. 21 (black on white).
inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour of a picture (or of its part `area`).
inline QColor Average(const QImage& picture, QRect area = {}) {
    if (area.isNull()) area = picture.rect();
    double r = 0, g = 0, b = 0;
    long n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    if (n == 0) return QColor(Qt::black);
    return QColor(static_cast<int>(r / n + 0.5), static_cast<int>(g / n + 0.5), static_cast<int>(b / n + 0.5));
}

// How busy a picture is: the standard deviation of its greys (0 .. 255) after it has been scaled to
// a quarter of its size, so fine grain counts less than large patches of light and dark.
inline double GreySpread(const QImage& picture) {
    const QImage small = picture.scaled(picture.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    double sum = 0, sq = 0;
    const double n = static_cast<double>(small.width()) * small.height();
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const double v = qGray(small.pixel(x, y));
            sum += v;
            sq += v * v;
        }
    if (n <= 0) return 0;
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

}  // namespace tarnwick::tools
