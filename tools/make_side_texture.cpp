// Makes the 128 x 128, 256-colour texture that fills the sides of every tile: a warm ivory
// with soft horizontal grain and a faint lilac vein, tiling seamlessly in both directions.
// Also writes OUTPUT@2x.png: the same texture, 256 x 256, for screens with two device pixels per pixel.
// Usage: make_side_texture OUTPUT.png
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int Size = 128;

// Deterministic lattice noise that wraps at `period` cells, so the texture tiles without seams.
double Lattice(int x, int y, int period, uint32_t seed) {
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    uint32_t h = seed ^ (static_cast<uint32_t>(x) * 374761393u) ^ (static_cast<uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffff) / 65535.0;
}

double Smooth(double t) { return t * t * (3 - 2 * t); }

double Noise(double x, double y, int period, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = Smooth(x - x0), fy = Smooth(y - y0);
    const double a = Lattice(x0, y0, period, seed), b = Lattice(x0 + 1, y0, period, seed);
    const double c = Lattice(x0, y0 + 1, period, seed), d = Lattice(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Sum of octaves, each wrapping over the whole texture.
double Fractal(double px, double py, uint32_t seed, int firstCells, int octaves, double stretchX) {
    double sum = 0, weight = 0, amp = 1;
    int cells = firstCells;
    for (int o = 0; o < octaves; ++o) {
        const double x = px * cells / double(Size) / stretchX, y = py * cells / double(Size);
        sum += amp * Noise(x, y, cells, seed + o * 101u);
        weight += amp;
        amp *= 0.5;
        cells *= 2;
    }
    return sum / weight;
}

bool Write(const QVector<QRgb>& table, int scale, const QString& path);

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    // 256 colours, as the program's bitmap resources are kept: 16 shades of lightness times
    // 16 strengths of the lilac vein, each pixel picking its entry directly.
    constexpr int Levels = 16;
    QVector<QRgb> table;
    for (int v = 0; v < Levels; ++v) {
        for (int l = 0; l < Levels; ++l) {
            const double lilac = v / double(Levels - 1);
            const double light = 0.80 + 0.20 * l / double(Levels - 1);
            table.push_back(qRgb(static_cast<int>(std::lround((240 - 52 * lilac) * light)),
                                 static_cast<int>(std::lround((230 - 96 * lilac) * light)),
                                 static_cast<int>(std::lround((204 - 8 * lilac) * light))));
        }
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QString dense = out;
    dense.insert(out.endsWith(".png") ? out.size() - 4 : out.size(), "@2x");
    return Write(table, 1, out) && Write(table, 2, dense) ? 0 : 1;
}

namespace {

bool Write(const QVector<QRgb>& table, int scale, const QString& path) {
    constexpr int Levels = 16;
    QImage indexed(Size * scale, Size * scale, QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int py = 0; py < indexed.height(); ++py) {
        for (int px = 0; px < indexed.width(); ++px) {
            const double x = px / double(scale), y = py / double(scale);
            // Grain runs along x: broad bands that wander, with a little fine noise on top.
            const double grain = Fractal(x, y, 7u, 4, 4, 1.0);
            const double fine = Fractal(x, y, 19u, 16, 3, 1.0);
            const double vein = 0.5 + 0.5 * std::sin(2 * M_PI * (y / 32.0 + 0.35 * grain + 0.08 * fine));
            const double lilac = std::pow(vein, 5.0);
            const double light = 0.55 * grain + 0.45 * fine;
            const int v = std::min(Levels - 1, static_cast<int>(lilac * Levels));
            const int l = std::min(Levels - 1, static_cast<int>(light * Levels));
            indexed.setPixel(px, py, static_cast<uint>(v * Levels + l));
        }
    }
    if (indexed.colorCount() > 256 || !indexed.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

}  // namespace
