// Paints the game's pictures: the backgrounds (".b1"), the Hall of Fame picture "rose.b", the
// pictures of the help page, and the program's icon and cursors.
// Every picture is made at two densities: "name.ext" and "name@2x.ext" with twice the pixels, drawn
// from the same figures at twice the resolution (the cursors only at one).
// Usage: make_pictures GAME_DATA_FOLDER RESOURCE_FOLDER
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QString>
#include <QtMath>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Smooth value noise on a lattice, summed over octaves; deterministic for a given seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}

    double Fractal(double x, double y, int octaves) const {
        double sum = 0, amp = 1, norm = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += amp * Value(x, y, o);
            norm += amp;
            amp *= 0.5;
            x *= 2;
            y *= 2;
        }
        return sum / norm;  // 0 .. 1
    }

private:
    double Lattice(int x, int y, int o) const {
        uint32_t h = seed_ ^ (static_cast<uint32_t>(x) * 374761393u) ^ (static_cast<uint32_t>(y) * 668265263u) ^
                     (static_cast<uint32_t>(o) * 2246822519u);
        h = (h ^ (h >> 13)) * 1274126177u;
        h ^= h >> 16;
        return (h & 0xffff) / 65535.0;
    }
    double Value(double x, double y, int o) const {
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        double fx = x - ix, fy = y - iy;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const double a = Lattice(ix, iy, o), b = Lattice(ix + 1, iy, o);
        const double c = Lattice(ix, iy + 1, o), d = Lattice(ix + 1, iy + 1, o);
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    }
    uint32_t seed_;
};

int Clamp(double v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v + 0.5); }

// Darkens the corners gently so the middle of the board, where the tiles lie, stays even.
double Vignette(double x, double y, int w, int h, double strength) {
    const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
    return 1.0 - strength * std::min(1.0, (dx * dx + dy * dy) / 2.0);
}

QImage Felt(int scale) {
    QImage img(1024 * scale, 768 * scale, QImage::Format_RGB32);
    Noise coarse(11), fine(12);
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const double x = px / double(scale), y = py / double(scale);
            const double n = coarse.Fractal(x / 180.0, y / 180.0, 3) * 0.6 + fine.Fractal(x / 2.5, y / 2.5, 2) * 0.4;
            const double v = Vignette(x, y, 1024, 768, 0.45) * (0.82 + 0.3 * n);
            img.setPixel(px, py, qRgb(Clamp(18 * v), Clamp(88 * v), Clamp(52 * v)));
        }
    return img;
}

QImage Night(int scale) {
    QImage img(1024 * scale, 768 * scale, QImage::Format_RGB32);
    Noise clouds(21);
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const double x = px / double(scale), y = py / double(scale);
            const double t = y / 767.0;
            const double n = clouds.Fractal(x / 260.0, y / 160.0, 4);
            const double glow = 0.75 + 0.35 * n;
            img.setPixel(px, py, qRgb(Clamp((14 + 26 * t) * glow), Clamp((20 + 18 * t) * glow), Clamp((52 + 30 * t) * glow)));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QRandomGenerator rng(7);
    for (int k = 0; k < 140; ++k) {
        const double x = rng.bounded(1024.0), y = rng.bounded(768.0), r = 0.5 + rng.bounded(1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 225, 255, 40 + rng.bounded(80)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    return img;
}

QImage Slate(int scale) {
    QImage img(1024 * scale, 768 * scale, QImage::Format_RGB32);
    Noise n1(31), n2(32);
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const double x = px / double(scale), y = py / double(scale);
            const double n = n1.Fractal(x / 300.0, y / 220.0, 5);
            const double vein = std::abs(std::sin((x + y * 0.6) / 90.0 + n * 7.0));
            const double grain = n2.Fractal(x / 3.0, y / 3.0, 1);
            const double v = Vignette(x, y, 1024, 768, 0.35) * (0.78 + 0.22 * n + 0.06 * vein + 0.06 * grain);
            img.setPixel(px, py, qRgb(Clamp(58 * v), Clamp(70 * v), Clamp(84 * v)));
        }
    return img;
}

QImage Walnut(int scale) {
    QImage img(1024 * scale, 768 * scale, QImage::Format_RGB32);
    Noise warp(41), fine(42);
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const double x = px / double(scale), y = py / double(scale);
            const double w = warp.Fractal(x / 400.0, y / 90.0, 4);
            const double ring = 0.5 + 0.5 * std::sin(y / 7.0 + w * 22.0);
            const double grain = fine.Fractal(x / 40.0, y / 1.5, 2);
            const double v = Vignette(x, y, 1024, 768, 0.4) * (0.75 + 0.16 * ring + 0.14 * grain);
            img.setPixel(px, py, qRgb(Clamp(92 * v), Clamp(58 * v), Clamp(36 * v)));
        }
    return img;
}

// The backgrounds below are drawn from a scale factor: the picture is 1024 x 768 design units at
// `scale` pixels each, and every pattern is laid out in design units, so a picture of twice the
// density shows the same background more finely.

// Deep sea green with long, slow ripples of light, as seen through still water.
QImage Tide(double scale = 1.0) {
    const int w = static_cast<int>(1024 * scale), h = static_cast<int>(768 * scale);
    QImage img(w, h, QImage::Format_RGB32);
    Noise swell(61), fine(62);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const double x = px / scale, y = py / scale;
            const double n = swell.Fractal(x / 220.0, y / 140.0, 4);
            const double ripple = 0.5 + 0.5 * std::sin(y / 26.0 + x / 210.0 + n * 9.0);
            const double grain = fine.Fractal(x / 3.0, y / 3.0, 1);
            const double v = Vignette(static_cast<int>(x), static_cast<int>(y), 1024, 768, 0.4) *
                             (0.8 + 0.12 * ripple * ripple + 0.1 * n + 0.04 * grain);
            img.setPixel(px, py, qRgb(Clamp(12 * v), Clamp(70 * v), Clamp(78 * v)));
        }
    return img;
}

// Evening sky: plum at the top fading to indigo, with a few soft, out-of-focus lights.
QImage Twilight(double scale = 1.0) {
    const int w = static_cast<int>(1024 * scale), h = static_cast<int>(768 * scale);
    QImage img(w, h, QImage::Format_RGB32);
    Noise haze(71);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const double x = px / scale, y = py / scale, t = y / 767.0;
            const double n = haze.Fractal(x / 300.0, y / 200.0, 3);
            const double v = Vignette(static_cast<int>(x), static_cast<int>(y), 1024, 768, 0.35) * (0.85 + 0.25 * n);
            img.setPixel(px, py, qRgb(Clamp((58 - 30 * t) * v), Clamp((26 - 4 * t) * v), Clamp((62 + 6 * t) * v)));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QRandomGenerator rng(73);
    for (int k = 0; k < 18; ++k) {
        const QPointF c(rng.bounded(1024.0), rng.bounded(768.0));
        const double r = 30 + rng.bounded(60.0);
        QRadialGradient g(c, r);
        g.setColorAt(0.0, QColor(255, 200, 170, 20));
        g.setColorAt(0.7, QColor(255, 190, 170, 12));
        g.setColorAt(1.0, QColor(255, 190, 170, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    return img;
}

// Oxblood leather: a fine pebbled grain under a soft sheen, darker toward the edges.
QImage Leather(double scale = 1.0) {
    const int w = static_cast<int>(1024 * scale), h = static_cast<int>(768 * scale);
    QImage img(w, h, QImage::Format_RGB32);
    Noise sheen(81), pebble(82), crease(83);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const double x = px / scale, y = py / scale;
            const double s = sheen.Fractal(x / 350.0, y / 260.0, 3);
            const double pb = pebble.Fractal(x / 5.0, y / 5.0, 2);
            const double cr = 1.0 - std::abs(crease.Fractal(x / 60.0, y / 60.0, 3) * 2 - 1);
            const double v = Vignette(static_cast<int>(x), static_cast<int>(y), 1024, 768, 0.45) *
                             (0.78 + 0.22 * s + 0.1 * pb - 0.06 * cr * cr * cr);
            img.setPixel(px, py, qRgb(Clamp(92 * v), Clamp(26 * v), Clamp(30 * v)));
        }
    return img;
}

// One rose seen from above: rings of overlapping petals around a tight bud.
void Rose(QPainter& p, const QPointF& c, double r, const QColor& colour, double turn) {
    p.save();
    p.translate(c);
    p.rotate(turn);
    for (int ring = 0; ring < 4; ++ring) {
        const double rr = r * (1.0 - ring * 0.22);
        const int petals = 5 + (ring % 2);
        const QColor tone = ring % 2 ? colour.darker(112 + ring * 6) : colour.lighter(100 + ring * 10);
        for (int k = 0; k < petals; ++k) {
            p.save();
            p.rotate(360.0 * k / petals + ring * 31);
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(rr * 0.7, -rr * 0.25, rr * 0.85, -rr * 0.95, 0, -rr);
            petal.cubicTo(-rr * 0.85, -rr * 0.95, -rr * 0.7, -rr * 0.25, 0, 0);
            p.setPen(QPen(colour.darker(170), 1.0));
            p.setBrush(tone);
            p.drawPath(petal);
            p.restore();
        }
    }
    p.setBrush(colour.darker(160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), r * 0.12, r * 0.12);
    p.restore();
}

void Leaf(QPainter& p, const QPointF& at, double len, double angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(len * 0.3, -len * 0.35, len * 0.7, -len * 0.3, len, 0);
    leaf.cubicTo(len * 0.7, len * 0.3, len * 0.3, len * 0.35, 0, 0);
    p.setBrush(QColor(62, 112, 52));
    p.setPen(QPen(QColor(36, 70, 30), 1.0));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(120, 160, 90), 0.8));
    p.drawLine(QPointF(len * 0.05, 0), QPointF(len * 0.9, 0));
    p.restore();
}

// A vine along a straight edge with leaves and small roses, drawn from a to b.
void Vine(QPainter& p, const QPointF& a, const QPointF& b, double wave, int roses, uint32_t seed) {
    QRandomGenerator rng(seed);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath stem;
    const int steps = 120;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const QPointF pt = a + d * t + n * (wave * std::sin(t * len / 38.0));
        if (k == 0) stem.moveTo(pt); else stem.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 96, 50), 2.2));
    p.drawPath(stem);
    const double angle = std::atan2(d.y(), d.x()) * 180 / M_PI;
    for (double s = 14; s < len - 10; s += 26) {
        const double t = s / len;
        const QPointF pt = a + d * t + n * (wave * std::sin(t * len / 38.0));
        const double side = (static_cast<int>(s / 26) % 2) ? 1 : -1;
        Leaf(p, pt, 11 + rng.bounded(5.0), angle + side * (50 + rng.bounded(20.0)));
    }
    for (int k = 0; k < roses; ++k) {
        const double t = (k + 0.5) / roses;
        const QPointF pt = a + d * t + n * (wave * std::sin(t * len / 38.0));
        Rose(p, pt, 9 + rng.bounded(3.0), QColor(196, 40, 70), rng.bounded(360.0));
    }
}

QImage RosePicture(int scale) {
    QImage img(1024 * scale, 768 * scale, QImage::Format_RGB32);
    Noise paper(51), fibre(52);
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const double x = px / double(scale), y = py / double(scale);
            const double n = paper.Fractal(x / 160.0, y / 160.0, 4), f = fibre.Fractal(x / 2.0, y / 6.0, 1);
            const double v = Vignette(x, y, 1024, 768, 0.22) * (0.94 + 0.06 * n + 0.03 * f);
            img.setPixel(px, py, qRgb(Clamp(252 * v), Clamp(240 * v), Clamp(226 * v)));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // A thin double rule around the picture, kept clear of the text columns that start 20 pixels
    // from the left and 50 from the top.
    const QRectF frame(4, 4, 1016, 760);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 40, 70), 2));
    p.drawRect(frame);
    p.setPen(QPen(QColor(150, 40, 70, 120), 1));
    p.drawRect(frame.adjusted(5, 5, -5, -5));
    Vine(p, QPointF(40, 22), QPointF(560, 22), 4, 5, 1);
    Vine(p, QPointF(40, 740), QPointF(990, 740), 4, 7, 2);
    Vine(p, QPointF(1000, 40), QPointF(1000, 720), 4, 5, 3);
    Vine(p, QPointF(620, 22), QPointF(990, 22), 4, 3, 4);
    // Rose clusters in the corners.
    for (const QPointF& c : {QPointF(22, 22), QPointF(1002, 22), QPointF(22, 746), QPointF(1002, 746), QPointF(592, 22)}) {
        Leaf(p, c, 26, 20);
        Leaf(p, c, 26, 160);
        Rose(p, c, 17, QColor(186, 28, 60), c.x() + c.y());
    }
    // A larger bouquet in the lower right, beyond the text of a small window.
    const QPointF bouquet(860, 610);
    for (int k = 0; k < 9; ++k) Leaf(p, bouquet, 60 + 8 * (k % 3), 40.0 * k);
    Rose(p, bouquet + QPointF(-34, 10), 36, QColor(180, 24, 58), 10);
    Rose(p, bouquet + QPointF(34, -8), 32, QColor(210, 70, 100), 50);
    Rose(p, bouquet + QPointF(0, -40), 28, QColor(160, 20, 50), 80);
    Rose(p, bouquet + QPointF(6, 38), 24, QColor(222, 110, 130), 20);
    p.end();
    return img;
}

// An ivory tile with depth, as the board shows it, for the icon and the help pictures.
void Tile(QPainter& p, const QRectF& r, double depth) {
    QPainterPath side;
    side.addRoundedRect(r.translated(depth, depth), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 120, 80));
    p.drawPath(side);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 252, 240));
    g.setColorAt(1, QColor(232, 222, 196));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 100, 70), 1.2));
    p.drawRoundedRect(r, 5, 5);
}

QPainterPath Heart(const QPointF& c, double r) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() + r * 0.95);
    path.cubicTo(c.x() - r * 1.25, c.y() + r * 0.05, c.x() - r * 0.95, c.y() - r * 1.05, c.x(), c.y() - r * 0.45);
    path.cubicTo(c.x() + r * 0.95, c.y() - r * 1.05, c.x() + r * 1.25, c.y() + r * 0.05, c.x(), c.y() + r * 0.95);
    return path;
}

QImage Icon(int scale) {
    QImage img(128 * scale, 128 * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    Tile(p, QRectF(14, 22, 50, 66), 7);
    Tile(p, QRectF(62, 22, 50, 66), 7);
    Tile(p, QRectF(38, 46, 50, 66), 7);
    p.setPen(QPen(QColor(120, 10, 30), 2));
    p.setBrush(QColor(200, 22, 52));
    p.drawPath(Heart(QPointF(39, 52), 13));
    p.setBrush(QColor(38, 140, 52));
    p.setPen(QPen(QColor(20, 80, 30), 2));
    p.drawEllipse(QPointF(87, 52), 12, 12);
    Rose(p, QPointF(63, 80), 17, QColor(190, 30, 64), 0);
    p.end();
    return img;
}

QImage Cursor(bool pressed) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The hot spot is the arrow's tip at (1, 1).
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 23);
    arrow.lineTo(7, 18);
    arrow.lineTo(11, 27);
    arrow.lineTo(15, 25);
    arrow.lineTo(11, 16.5);
    arrow.lineTo(18.5, 16.5);
    arrow.closeSubpath();
    // Pressed: the arrow turns gold and sinks by one pixel, so the click is felt.
    if (pressed) p.translate(0.6, 0.6);
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(pressed ? QColor(250, 214, 120) : QColor(255, 252, 240));
    p.drawPath(arrow);
    p.end();
    return img;
}

// The help page's picture of open sides: a little board with arrows on the sides that are open.
QImage SidesPicture(int scale) {
    QImage img(360 * scale, 200 * scale, QImage::Format_RGB32);
    img.fill(QColor(24, 88, 52));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const double w = 40, h = 52;
    auto at = [&](int col, int row) { return QRectF(60 + col * w, 40 + row * h, w, h); };
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(18);
    p.setFont(f);
    const char* marks[2][6] = {{"A", "", "", "", "", "B"}, {"C", "", "", "", "", "D"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col) {
            Tile(p, at(col, row), 4);
            p.setPen(QColor(60, 40, 30));
            p.drawText(at(col, row), Qt::AlignCenter, marks[row][col]);
        }
    Tile(p, at(2, 0).translated(20 - 6, 26 - 6), 4);  // a tile on the upper layer covers the four below it
    auto arrow = [&](QPointF from, QPointF to) {
        p.setPen(QPen(QColor(250, 214, 80), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
        const QPointF n(-d.y(), d.x());
        QPolygonF head({to + d * 2, to - d * 8 + n * 6, to - d * 8 - n * 6});
        p.setBrush(QColor(250, 214, 80));
        p.setPen(Qt::NoPen);
        p.drawPolygon(head);
    };
    arrow(QPointF(55, 66), QPointF(25, 66));     // A open left
    arrow(QPointF(80, 36), QPointF(80, 10));     // A open top
    arrow(QPointF(305, 66), QPointF(335, 66));   // B open right
    arrow(QPointF(280, 36), QPointF(280, 10));   // B open top
    arrow(QPointF(55, 118), QPointF(25, 118));   // C open left
    arrow(QPointF(80, 148), QPointF(80, 174));   // C open bottom
    arrow(QPointF(305, 118), QPointF(335, 118)); // D open right
    arrow(QPointF(280, 148), QPointF(280, 174)); // D open bottom
    p.end();
    return img;
}

bool Save(const QImage& img, const QString& path, const char* format) {
    if (img.save(path, format, format[0] == 'J' ? 90 : -1)) return true;
    std::fprintf(stderr, "make_pictures: cannot write %s\n", path.toLocal8Bit().constData());
    return false;
}

// "folder/name.ext" from make(1) and "folder/name@2x.ext" from make(2).
template <typename Make>
bool SaveBoth(Make make, const QString& folder, const QString& name, const QString& ext, const char* format) {
    const bool one = Save(make(1), folder + "/" + name + ext, format);
    return Save(make(2), folder + "/" + name + "@2x" + ext, format) && one;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_pictures GAME_DATA_FOLDER RESOURCE_FOLDER\n");
        return 2;
    }
    const QString game = QString::fromLocal8Bit(argv[1]), res = QString::fromLocal8Bit(argv[2]);
    bool ok = SaveBoth(Felt, game, "felt", ".b1", "JPG");
    ok = SaveBoth(Night, game, "night", ".b1", "JPG") && ok;
    ok = SaveBoth(Slate, game, "slate", ".b1", "JPG") && ok;
    ok = SaveBoth(Walnut, game, "walnut", ".b1", "JPG") && ok;
    // New backgrounds get names that sort after "felt", the one the game starts with.
    ok = SaveBoth(Tide, game, "tide", ".b1", "JPG") && ok;
    ok = SaveBoth(Twilight, game, "twilight", ".b1", "JPG") && ok;
    ok = SaveBoth(Leather, game, "leather", ".b1", "JPG") && ok;
    ok = SaveBoth(RosePicture, game, "rose", ".b", "JPG") && ok;
    ok = SaveBoth(SidesPicture, game, "help_sides", ".png", "PNG") && ok;
    ok = SaveBoth(Icon, game, "help_icon", ".png", "PNG") && ok;
    ok = SaveBoth(Icon, res, "icon128", ".png", "PNG") && ok;
    ok = Save(Cursor(false), res + "/cursor137.png", "PNG") && ok;
    ok = Save(Cursor(true), res + "/cursor138.png", "PNG") && ok;
    return ok ? 0 : 1;
}
