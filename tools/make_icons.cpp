// Makes the desktop icons of the installed game: the hicolor theme's PNG sizes and a scalable SVG,
// drawn from one list of shapes (the menu sizes from a simpler one), so PNG and SVG show the same picture.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The drawing is made on a 128 x 128 canvas and scaled to each size.
constexpr double Canvas = 128;
// The hicolor sizes written as PNG; 16 and 32 fall below SmallestFullDrawing and get the one-tile
// drawing.
constexpr int Sizes[] = {16, 32, 48, 64, 128, 256, 512};

// One painted path. Shapes are drawn in list order, so later ones cover earlier ones. A default
// QColor is invalid, so a shape has no gradient and no outline unless those colours are set.
struct Shape {
    QPainterPath path;
    QColor fill;
    QColor fillEnd;      // valid: a linear gradient from `from` to `to`
    QPointF from, to;
    QColor stroke;       // invalid: no outline
    double strokeWidth = 0;
};

// Pushes the tile's darker side first, offset by depth down and to the right, then the outlined
// face over it, so the side shows as a thickness below and right of the face. The face gradient
// runs corner to corner.
void AddTile(std::vector<Shape>& shapes, const QRectF& r, double depth) {
    Shape side;
    side.path.addRoundedRect(r.translated(depth, depth), 6, 6);
    side.fill = QColor(150, 120, 80);
    shapes.push_back(side);
    Shape face;
    face.path.addRoundedRect(r, 6, 6);
    face.fill = QColor(255, 252, 240);
    face.fillEnd = QColor(228, 216, 188);
    face.from = r.topLeft();
    face.to = r.bottomRight();
    face.stroke = QColor(110, 90, 60);
    face.strokeWidth = 2;
    shapes.push_back(face);
}

// The point of the heart lies 0.95 r below c, and two mirrored cubics meet at the dip 0.45 r above
// c; with c = (37, 44) and r = 15 the point is at y 58.25 and the dip at y 37.25.
QPainterPath HeartPath(const QPointF& c, double r) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() + r * 0.95);
    path.cubicTo(c.x() - r * 1.25, c.y() + r * 0.05, c.x() - r * 0.95, c.y() - r * 1.05, c.x(), c.y() - r * 0.45);
    path.cubicTo(c.x() + r * 0.95, c.y() - r * 1.05, c.x() + r * 1.25, c.y() + r * 0.05, c.x(), c.y() + r * 0.95);
    path.closeSubpath();
    return path;
}

// A flower of five rounded petals around a golden heart.
void AddFlower(std::vector<Shape>& shapes, const QPointF& c, double r, const QColor& petal) {
    // Each petal is an ellipse spanning from 1.1 r above the origin down to the origin, so its
    // lower end touches the centre. It is rotated in 72-degree steps and moved to c.
    for (int k = 0; k < 5; ++k) {
        QPainterPath ellipse;
        ellipse.addEllipse(QPointF(0, -r * 0.55), r * 0.42, r * 0.55);
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(72.0 * k);
        Shape s;
        s.path = t.map(ellipse);
        s.fill = petal;
        s.stroke = petal.darker(160);
        s.strokeWidth = 1.5;
        shapes.push_back(s);
    }
    // Pushed after the petals so the golden disc covers where they meet.
    Shape centre;
    centre.path.addEllipse(c, r * 0.3, r * 0.3);
    centre.fill = QColor(246, 196, 70);
    centre.stroke = QColor(160, 110, 20);
    centre.strokeWidth = 1.5;
    shapes.push_back(centre);
}

// Three tiles of the board, the back two with a heart and a green disc, the front one a flower.
std::vector<Shape> Drawing() {
    // Order is depth: the two back tiles, their heart and disc, then the front tile, which hides
    // whatever of those lies inside its rectangle, and last its flower.
    std::vector<Shape> shapes;
    AddTile(shapes, QRectF(10, 12, 54, 72), 8);
    AddTile(shapes, QRectF(60, 12, 54, 72), 8);
    Shape heart;
    heart.path = HeartPath(QPointF(37, 44), 15);
    heart.fill = QColor(200, 22, 52);
    heart.stroke = QColor(120, 10, 30);
    heart.strokeWidth = 2;
    shapes.push_back(heart);
    Shape disc;
    disc.path.addEllipse(QPointF(87, 44), 13, 13);
    disc.fill = QColor(38, 140, 52);
    disc.stroke = QColor(20, 80, 30);
    disc.strokeWidth = 2;
    shapes.push_back(disc);
    AddTile(shapes, QRectF(35, 40, 54, 72), 8);
    AddFlower(shapes, QPointF(62, 76), 21, QColor(190, 30, 64));
    return shapes;
}

// At menu sizes three tiles blur into one blot, so the small icons show one tile with its flower.
constexpr int SmallestFullDrawing = 48;
std::vector<Shape> SmallDrawing() {
    std::vector<Shape> shapes;
    AddTile(shapes, QRectF(14, 6, 88, 108), 10);
    AddFlower(shapes, QPointF(58, 60), 38, QColor(190, 30, 64));
    return shapes;
}

// Scaling the painter by size / 128 lets every shape keep its canvas coordinates; at 16 pixels the
// scale is 0.125.
QImage Render(const std::vector<Shape>& shapes, int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / Canvas, size / Canvas);
    for (const Shape& s : shapes) {
        // Gradient end points are in canvas coordinates, like the SVG's userSpaceOnUse gradients,
        // so both outputs shade alike.
        if (s.fillEnd.isValid()) {
            QLinearGradient g(s.from, s.to);
            g.setColorAt(0, s.fill);
            g.setColorAt(1, s.fillEnd);
            p.setBrush(g);
        } else {
            p.setBrush(s.fill);
        }
        if (s.stroke.isValid()) {
            p.setPen(QPen(s.stroke, s.strokeWidth));
        } else {
            p.setPen(Qt::NoPen);
        }
        p.drawPath(s.path);
    }
    p.end();
    return img;
}

// Rounds to two decimals, then strips trailing zeros and a bare point: 37.5 gives "37.50", then
// "37.5", and 128 gives "128". A tiny negative value rounds to "-0.00", which comes out as "0".
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::round(v * 100) / 100);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Walks Qt's element list. Each new subpath closes the previous one with Z and the last Z closes
// the final one, so every subpath comes out closed.
std::string PathData(const QPainterPath& path) {
    std::string d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!d.empty()) d += "Z";
            d += "M" + Num(e.x) + " " + Num(e.y);
        } else if (e.isLineTo()) {
            d += "L" + Num(e.x) + " " + Num(e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += "C" + Num(e.x) + " " + Num(e.y) + " " + Num(c2.x) + " " + Num(c2.y) + " " + Num(end.x) + " " +
                 Num(end.y);
            i += 2;
        }
    }
    return d + "Z";
}

// "#rrggbb"; any alpha of the colour is dropped.
std::string Hex(const QColor& c) { return c.name(QColor::HexRgb).toStdString(); }

// Emits the shapes in the same order as Render, so the SVG stacks them the same way. Each gradient
// gets its own id, g1, g2 and so on, which its path's fill refers to. The viewBox is the 128-unit
// canvas.
std::string Svg(const std::vector<Shape>& shapes) {
    std::string defs, body;
    int gradients = 0;
    for (const Shape& s : shapes) {
        std::string fill = Hex(s.fill);
        if (s.fillEnd.isValid()) {
            const std::string id = "g" + std::to_string(++gradients);
            defs += "    <linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + Num(s.from.x()) +
                    "\" y1=\"" + Num(s.from.y()) + "\" x2=\"" + Num(s.to.x()) + "\" y2=\"" + Num(s.to.y()) +
                    "\">\n      <stop offset=\"0\" stop-color=\"" + Hex(s.fill) +
                    "\"/>\n      <stop offset=\"1\" stop-color=\"" + Hex(s.fillEnd) + "\"/>\n    </linearGradient>\n";
            fill = "url(#" + id + ")";
        }
        body += "  <path fill=\"" + fill + "\"";
        if (s.stroke.isValid()) body += " stroke=\"" + Hex(s.stroke) + "\" stroke-width=\"" + Num(s.strokeWidth) + "\"";
        body += " d=\"" + PathData(s.path) + "\"/>\n";
    }
    const std::string n = Num(Canvas);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n +
           "\" height=\"" + n + "\" viewBox=\"0 0 " + n + " " + n + "\">\n  <defs>\n" + defs + "  </defs>\n" + body +
           "</svg>\n";
}

// True only if the whole text was written; a file that cannot be opened gives false.
bool WriteText(const QString& file, const std::string& text) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

}  // namespace

// Exits with 2 on wrong usage, 1 if any icon failed, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons <hicolor folder> <icon name>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const std::vector<Shape> shapes = Drawing();
    const std::vector<Shape> small = SmallDrawing();
    bool ok = true;
    for (int size : Sizes) {
        // For example root/48x48/apps.
        const QString dir = QString("%1/%2x%2/apps").arg(root).arg(size);
        const QImage icon = Render(size < SmallestFullDrawing ? small : shapes, size);
        // ok is placed last in the chain so that a failure at one size does not cut short mkpath
        // and save for the sizes after it.
        ok = QDir().mkpath(dir) && icon.save(dir + "/" + name + ".png", "PNG") && ok;
    }
    const QString scalable = root + "/scalable/apps";
    // The scalable icon always uses the full drawing.
    ok = QDir().mkpath(scalable) && WriteText(scalable + "/" + name + ".svg", Svg(shapes)) && ok;
    if (!ok) std::fprintf(stderr, "make_icons: could not write every icon under %s\n", argv[1]);
    return ok ? 0 : 1;
}
