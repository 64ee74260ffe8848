// Draws the installer's pictures for Tarnwick's package: the page picture, the progress picture and
// the welcome icon (also the window icon). Usage: setup_art <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// The palette shared by the tiles, the sky and the lake; kSide and kEdge give a tile's thickness
// and its outline.
const QColor kNight(18, 32, 58);
const QColor kDusk(44, 86, 112);
const QColor kWater(30, 70, 92);
const QColor kIvory(246, 238, 218);
const QColor kSide(182, 150, 104);
const QColor kEdge(96, 70, 40);

// A small xorshift generator, so the stars fall in the same places on every run.
struct Dice {
    // A fixed seed, so each Dice (DrawTarn makes a new one per call) yields the same sequence on
    // every run.
    quint32 s = 0x2545F491u;
    // Returns 0..n-1 from the remainder of the new state; n must be positive, since n == 0 divides
    // by zero.
    int Next(int n)
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<int>(s % static_cast<quint32>(n));
    }
};

// One tile seen from the front: an ivory face with its thickness showing below and to the left.
void DrawTile(QPainter& p, QRectF face, qreal depth, int glyph)
{
    // The thickness is drawn first so the rounded face painted after it covers the shared edges.
    // The outline runs down-left by `depth`, along the bottom and back, leaving a sliver of side
    // at the left and below.
    QPainterPath side;
    side.moveTo(face.topLeft());
    side.lineTo(face.topLeft() + QPointF(-depth, depth));
    side.lineTo(face.bottomLeft() + QPointF(-depth, depth));
    side.lineTo(face.bottomRight() + QPointF(-depth, depth));
    side.lineTo(face.bottomRight());
    side.lineTo(face.bottomLeft());
    side.closeSubpath();
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(kSide);
    p.drawPath(side);
    QLinearGradient shine(face.topLeft(), face.bottomRight());
    shine.setColorAt(0, kIvory.lighter(104));
    shine.setColorAt(1, kIvory.darker(108));
    p.setBrush(shine);
    // The corner radius is 12% of the face width, so it scales with the tile.
    p.drawRoundedRect(face, face.width() * 0.12, face.width() * 0.12);

    const QPointF c = face.center();
    // Glyph sizes are in tenths of the face width; a 22-unit tile gives u = 2.2, so the ring's
    // outer radius is 6.6.
    const qreal u = face.width() / 10.0;
    p.setPen(Qt::NoPen);
    // Consecutive glyph numbers cycle through the four marks.
    switch (glyph % 4) {
    case 0:  // a ring
        p.setBrush(QColor(176, 40, 40));
        p.drawEllipse(c, 3 * u, 3 * u);
        p.setBrush(kIvory);
        p.drawEllipse(c, 1.6 * u, 1.6 * u);
        break;
    case 1:  // three dots on a slant
        p.setBrush(QColor(30, 104, 70));
        for (int i = -1; i <= 1; ++i) p.drawEllipse(c + QPointF(i * 2.6 * u, i * 3.2 * u), 1.3 * u, 1.3 * u);
        break;
    case 2:  // two reeds
        p.setBrush(QColor(36, 70, 150));
        p.drawRoundedRect(QRectF(c.x() - 2.6 * u, c.y() - 4 * u, 1.6 * u, 8 * u), u, u);
        p.drawRoundedRect(QRectF(c.x() + 1.0 * u, c.y() - 4 * u, 1.6 * u, 8 * u), u, u);
        break;
    default: {  // a diamond
        QPolygonF d;
        d << c + QPointF(0, -3.6 * u) << c + QPointF(2.6 * u, 0) << c + QPointF(0, 3.6 * u) << c + QPointF(-2.6 * u, 0);
        p.setBrush(QColor(170, 110, 20));
        p.drawPolygon(d);
        break;
    }
    }
}

// Night sky, hills and a still lake across `r`, the lake's shore at `shore`.
void DrawTarn(QPainter& p, QRectF r, qreal shore)
{
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), shore));
    sky.setColorAt(0, kNight);
    sky.setColorAt(1, kDusk);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), shore - r.top()), sky);
    Dice dice;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 200));
    // One star per 500 square units of sky: the page's 112 x 96 sky gets 21 stars, the progress
    // picture's 416 x 150 gets 124.
    const int stars = static_cast<int>(r.width() * (shore - r.top()) / 500);
    for (int i = 0; i < stars; ++i) {
        const qreal x = r.left() + dice.Next(static_cast<int>(r.width()));
        // Stars stay in the upper 60% of the sky, clear of the hills. Each star's radii are 0.6,
        // 0.9 or 1.2.
        const qreal y = r.top() + dice.Next(static_cast<int>((shore - r.top()) * 0.6));
        p.drawEllipse(QPointF(x, y), 0.6 + dice.Next(3) * 0.3, 0.6 + dice.Next(3) * 0.3);
    }
    p.setBrush(QColor(250, 244, 210));
    // The moon sits 78% across and a quarter of the way down the sky.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.78, r.top() + (shore - r.top()) * 0.25), 7, 7);

    QPainterPath hills;
    hills.moveTo(r.left(), shore);
    // The hills are 45% of the sky's height; the curve's control points reach up to 1.2 times that
    // above the shore.
    const qreal h = (shore - r.top()) * 0.45;
    hills.lineTo(r.left(), shore - h * 0.5);
    hills.cubicTo(QPointF(r.left() + r.width() * 0.2, shore - h * 1.1), QPointF(r.left() + r.width() * 0.35, shore - h * 0.3),
                  QPointF(r.left() + r.width() * 0.55, shore - h * 0.8));
    hills.cubicTo(QPointF(r.left() + r.width() * 0.7, shore - h * 1.2), QPointF(r.left() + r.width() * 0.85, shore - h * 0.4),
                  QPointF(r.right(), shore - h * 0.6));
    hills.lineTo(r.right(), shore);
    hills.closeSubpath();
    p.setBrush(QColor(14, 40, 40));
    p.drawPath(hills);

    QLinearGradient lake(QPointF(r.left(), shore), r.bottomLeft());
    lake.setColorAt(0, kWater.lighter(120));
    lake.setColorAt(1, kNight);
    p.fillRect(QRectF(r.left(), shore, r.width(), r.bottom() - shore), lake);
    p.setPen(QPen(QColor(120, 160, 180, 120), 1));
    // Ripple lines every 7 units from 4 below the shore. The inset grows by 0.2 per unit of depth,
    // so the lines narrow downward: on the page the first one, at y = 100, is inset 17.6.
    for (qreal y = shore + 4; y < r.bottom(); y += 7) {
        const qreal inset = r.width() * 0.15 + (y - shore) * 0.2;
        p.drawLine(QPointF(r.left() + inset, y), QPointF(r.right() - inset, y));
    }
}

// A three-layer pyramid of tiles centred on `base` (the bottom centre of the lowest row).
void DrawPyramid(QPainter& p, QPointF base, qreal tileW, int bottomRow)
{
    // Tiles are 1.3 times as tall as wide, with a thickness of 18% of the width.
    const qreal tileH = tileW * 1.3;
    const qreal depth = tileW * 0.18;
    int glyph = 0;
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer has one tile fewer. The page's bottomRow of 4 gives 4, 3 and 2 tiles, with
        // glyphs 0 to 8.
        const int count = bottomRow - layer;
        const qreal lift = layer * depth;
        const qreal rowWidth = count * tileW;
        for (int i = 0; i < count; ++i) {
            // Higher layers shift right and up by their thickness, plus 0.55 of a tile height per
            // layer. The width and height minus 1 leave a gap between neighbours.
            QRectF face(base.x() - rowWidth / 2 + i * tileW + lift, base.y() - tileH - lift - layer * tileH * 0.55, tileW - 1, tileH - 1);
            DrawTile(p, face, depth, glyph++);
        }
    }
}

QImage PagePicture(int scale)
{
    // Drawn in logical units through p.scale, so scale 2 gives a 224 x 456 image with the same
    // layout. RGB32 has no alpha, so DrawTarn's sky and lake fills cover every pixel.
    QImage img(112 * scale, 228 * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    DrawTarn(p, QRectF(0, 0, 112, 228), 96);
    DrawPyramid(p, QPointF(58, 214), 22, 4);
    p.setPen(QPen(QColor(200, 180, 130), 1));
    p.setBrush(Qt::NoBrush);
    // Half-unit offsets put the 1-unit border on the outermost pixels.
    p.drawRect(QRectF(0.5, 0.5, 111, 227));
    return img;
}

QImage ProgressPicture(int scale)
{
    QImage img(416 * scale, 250 * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    DrawTarn(p, QRectF(0, 0, 416, 250), 150);
    DrawPyramid(p, QPointF(208, 238), 26, 5);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(38);
    title.setBold(true);
    p.setFont(title);
    // A translucent black copy 2 units right and down, then the title over it, gives a drop
    // shadow.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QRectF(2, 22, 416, 50), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Tarnwick"));
    p.setPen(QColor(246, 226, 170));
    p.drawText(QRectF(0, 20, 416, 50), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Tarnwick"));
    p.setPen(QPen(QColor(200, 180, 130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 415, 249));
    return img;
}

QImage Icon(int scale)
{
    // ARGB32 filled transparent, since the two tiles do not cover the square; the second tile is
    // drawn over the first.
    QImage img(32 * scale, 32 * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    DrawTile(p, QRectF(6, 9, 15, 19), 3, 2);
    DrawTile(p, QRectF(14, 4, 15, 19), 3, 0);
    return img;
}

}  // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication is created before any painting, so that fonts and text drawing work.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: setup_art <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // The mkpath result is not checked; an unusable folder shows up as failed saves and exit code
    // 1.
    QDir().mkpath(out);
    // Each picture also at twice the resolution, "name@2x.png", for scaled screens.
    bool ok = true;
    for (int scale : {1, 2}) {
        const QString tail = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
        // The save comes before `&& ok`, so every picture is still written after an earlier
        // failure.
        ok = PagePicture(scale).save(out + QStringLiteral("/setup") + tail) && ok;
        ok = ProgressPicture(scale).save(out + QStringLiteral("/progress") + tail) && ok;
        ok = Icon(scale).save(out + QStringLiteral("/setup-icon") + tail) && ok;
    }
    return ok ? 0 : 1;
}
