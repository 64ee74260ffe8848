// Draws the bundled tilesets: for each, a ".til" text file with the face rectangles and names
// and the face picture (JPEG, faces in the top-left 1024 x 768), written into the given folder.
// Every picture is drawn in the 1024 x 768 design units through a scale factor, so the same
// drawing gives the picture at a higher pixel density.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <QStringList>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where the faces lie in the picture: every face has one size, in rows of `columns` faces.
struct Grid {
    // Face i lands in column i % columns and row i / columns, at cellW × cellH design units per
    // step; with LargeFaces, face 23 sits at x = 3 × 84 = 252, y = 2 × 108 = 216.
    int cellW, cellH, columns;
};
// The first two tilesets: 10 x 5 faces of 84 x 108 (7:9, as the tiles of the layouts).
constexpr Grid LargeFaces{84, 108, 10};
// Room for the most faces a deal can ask for (100): 14 x 8 faces of 70 x 90, still 7:9, scaled by
// exactly 0.8 onto the 56 x 72 tiles of the 1024 x 768 board.
constexpr Grid HundredFaces{70, 90, 14};

// WriteTileset writes name into the face's .til line and calls draw with the cell rectangle, after
// the ground has been painted and with painting clipped to that cell.
struct Face {
    // Goes last on its .til line, after the four integers of the rectangle; names here contain a
    // space, such as "Leaf 3", so the name is everything after the fourth number.
    QString name;
    std::function<void(QPainter&, const QRectF&)> draw;  // draws the symbol inside the face
};


// The ivory face every symbol sits on: a soft vertical gradient with a thin warm rim.
void DrawIvory(QPainter& p, const QRect& cell) {
    // The gradient runs from the cell's top edge to its bottom edge, so every cell shades the same
    // way wherever it sits in the picture.
    QLinearGradient g(cell.topLeft(), cell.bottomLeft());
    g.setColorAt(0.0, QColor(255, 252, 240));
    g.setColorAt(1.0, QColor(238, 230, 208));
    // The whole cell is filled in the rim colour first, then the rounded face, inset 2 units, is
    // painted over it; only a 2-unit rim and the rounded corners keep the rim colour, and swapping
    // the two fills would hide the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 182, 150));
    p.drawRect(cell);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(cell).adjusted(2, 2, -2, -2), 7, 7);
}

// Places n vertices on a circle of radius r, measuring angles clockwise from straight up (x uses
// sin, y uses −cos because y grows downward); rotation 0 puts a vertex at the top, and π/6 on a
// hexagon gives it flat top and bottom edges.
QPainterPath Polygon(const QPointF& c, double r, int n, double rotation) {
    QPainterPath path;
    for (int k = 0; k < n; ++k) {
        double a = rotation + 2 * M_PI * k / n;
        QPointF pt(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
        if (k == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Walks 2 × points vertices π / points apart, alternating the outer radius r (even k) and r ×
// inner (odd k), starting with an outer tip straight up; five points give ten vertices 36° apart.
QPainterPath Star(const QPointF& c, double r, int points, double inner) {
    QPainterPath path;
    for (int k = 0; k < 2 * points; ++k) {
        double a = M_PI * k / points;
        double rr = (k % 2 == 0) ? r : r * inner;
        QPointF pt(c.x() + rr * std::sin(a), c.y() - rr * std::cos(a));
        if (k == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Two mirrored cubics run from the bottom tip at +0.95r up to the notch at −0.45r and back; their
// control points reach 1.25r sideways, so the heart can be wider than 2r.
QPainterPath Heart(const QPointF& c, double r) {
    QPainterPath path;
    const double x = c.x(), y = c.y();
    path.moveTo(x, y + r * 0.95);
    path.cubicTo(x - r * 1.25, y + r * 0.05, x - r * 0.95, y - r * 1.05, x, y - r * 0.45);
    path.cubicTo(x + r * 0.95, y - r * 1.05, x + r * 1.25, y + r * 0.05, x, y + r * 0.95);
    return path;
}

// Two cubics join a lower-left corner at (−0.75r, +0.75r) to an upper-right tip at (0.85r,
// −0.85r), so the leaf lies on the diagonal.
QPainterPath Leaf(const QPointF& c, double r) {
    QPainterPath path;
    path.moveTo(c.x() - r * 0.75, c.y() + r * 0.75);
    path.cubicTo(c.x() - r * 0.9, c.y() - r * 0.5, c.x() + r * 0.2, c.y() - r * 1.0, c.x() + r * 0.85, c.y() - r * 0.85);
    path.cubicTo(c.x() + r * 1.0, c.y() - r * 0.2, c.x() + r * 0.5, c.y() + r * 0.9, c.x() - r * 0.75, c.y() + r * 0.75);
    return path;
}

// The tip is at −r. The right cubic ends at (0.8r, +0.3r), the 0° point of an arc rectangle
// centred on (0, +0.3r) with radius 0.8r. Sweeping −180° runs clockwise on screen through the
// bottom at +1.1r to the left side, where the mirrored cubic climbs back to the tip.
QPainterPath Drop(const QPointF& c, double r) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.cubicTo(c.x() + r * 0.3, c.y() - r * 0.45, c.x() + r * 0.8, c.y() - r * 0.05, c.x() + r * 0.8, c.y() + r * 0.3);
    path.arcTo(QRectF(c.x() - r * 0.8, c.y() - r * 0.5, r * 1.6, r * 1.6), 0, -180);
    path.cubicTo(c.x() - r * 0.8, c.y() - r * 0.05, c.x() - r * 0.3, c.y() - r * 0.45, c.x(), c.y() - r);
    path.closeSubpath();
    return path;
}

// A full disc minus a disc of 0.85r centred 0.45r right and 0.25r up, which leaves a crescent
// opening towards the upper right.
QPainterPath Crescent(const QPointF& c, double r) {
    QPainterPath outer;
    outer.addEllipse(c, r, r);
    QPainterPath bite;
    bite.addEllipse(QPointF(c.x() + r * 0.45, c.y() - r * 0.25), r * 0.85, r * 0.85);
    return outer.subtracted(bite);
}

// Both bars are 0.72r thick and 2r long; uniting them gives one outline, so the stroke does not
// draw the edges where they overlap at the centre.
QPainterPath Cross(const QPointF& c, double r) {
    const double t = r * 0.36;
    QPainterPath upright, across;
    upright.addRect(QRectF(c.x() - t, c.y() - r, 2 * t, 2 * r));
    across.addRect(QRectF(c.x() - r, c.y() - t, 2 * r, 2 * t));
    return upright.united(across);
}

// An upward arrow: the head spans ±r at 0.15r below the centre, and the shaft is 0.9r wide, down
// to +r.
QPainterPath Chevron(const QPointF& c, double r) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.lineTo(c.x() + r, c.y() + r * 0.15);
    path.lineTo(c.x() + r * 0.45, c.y() + r * 0.15);
    path.lineTo(c.x() + r * 0.45, c.y() + r);
    path.lineTo(c.x() - r * 0.45, c.y() + r);
    path.lineTo(c.x() - r * 0.45, c.y() + r * 0.15);
    path.lineTo(c.x() - r, c.y() + r * 0.15);
    path.closeSubpath();
    return path;
}

// A ten-point star whose inner radius is 0.72 of the outer gives a disc with shallow rays.
QPainterPath Sun(const QPointF& c, double r) {
    QPainterPath path = Star(c, r, 10, 0.72);
    return path;
}

// The gradient runs from 35 % lighter at the top-left of the path's bounding box to the full
// colour at the bottom-right. The outline width is in design units, so it scales with the painter.
// Brush and pen stay set afterwards, and later drawing in the same face inherits them unless it
// sets its own.
void FillShape(QPainter& p, const QPainterPath& path, const QColor& colour, double outline) {
    QColor light = colour.lighter(135);
    QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, colour);
    p.setBrush(g);
    p.setPen(QPen(colour.darker(190), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Pip centres for 1..9 symbols in a box, arranged as on dice and playing cards.
std::vector<QPointF> Pips(int n, const QRectF& box) {
    // Turns fractions of the box into points; each case below lists its pips by these fractions.
    auto at = [&](double fx, double fy) { return QPointF(box.left() + fx * box.width(), box.top() + fy * box.height()); };
    // Counts 1 to 8 have their own layouts; every other count, 9 included, falls to the 3 × 3
    // grid. With GardenFaces' box for an 84 × 108 cell (60 × 76 at offset 12, 24), the single pip
    // of n = 1 lands at offset 42, 62.
    switch (n) {
    case 1: return {at(0.5, 0.5)};
    case 2: return {at(0.5, 0.22), at(0.5, 0.78)};
    case 3: return {at(0.5, 0.17), at(0.5, 0.5), at(0.5, 0.83)};
    case 4: return {at(0.27, 0.25), at(0.73, 0.25), at(0.27, 0.75), at(0.73, 0.75)};
    case 5: return {at(0.25, 0.2), at(0.75, 0.2), at(0.5, 0.5), at(0.25, 0.8), at(0.75, 0.8)};
    case 6: return {at(0.27, 0.17), at(0.73, 0.17), at(0.27, 0.5), at(0.73, 0.5), at(0.27, 0.83), at(0.73, 0.83)};
    case 7: return {at(0.27, 0.15), at(0.73, 0.15), at(0.5, 0.35), at(0.27, 0.58), at(0.73, 0.58), at(0.27, 0.85), at(0.73, 0.85)};
    case 8: return {at(0.27, 0.14), at(0.73, 0.14), at(0.27, 0.38), at(0.73, 0.38), at(0.27, 0.62), at(0.73, 0.62), at(0.27, 0.86), at(0.73, 0.86)};
    default: return {at(0.2, 0.17), at(0.5, 0.17), at(0.8, 0.17), at(0.2, 0.5), at(0.5, 0.5), at(0.8, 0.5), at(0.2, 0.83), at(0.5, 0.83), at(0.8, 0.83)};
    }
}

// Indexed by the pip count itself, so r[0] is unused and only 0 to 9 are in range; the radius
// shrinks as pips crowd the box, from 20 for one pip to 9.5 for nine.
double PipRadius(int n) {
    static const double r[10] = {0, 20, 15, 12.5, 13.5, 12.5, 11.5, 10.5, 10, 9.5};
    return r[n];
}

// Writes text in a 26 × 24 box 5 units in and 2 down from the face's top-left. A translucent white
// copy shifted by (1, 1) goes down first as a highlight, then the darker ink on top; reversed, the
// highlight would cover the ink.
void DrawNumeral(QPainter& p, const QRectF& face, const QString& text, const QColor& colour) {
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    QRectF corner(face.left() + 5, face.top() + 2, 26, 24);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(corner.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, text);
    p.setPen(colour.darker(150));
    p.drawText(corner, Qt::AlignLeft | Qt::AlignTop, text);
}

// One pip suit: its label, its colour, and a function that builds its shape from a centre and a
// radius.
struct Suit {
    QString name;
    QColor colour;
    std::function<QPainterPath(const QPointF&, double)> shape;
};

// Builds 5 suits × 9 counts = 45 pip faces, suit by suit, and then 5 honours, 50 faces in all,
// which exactly fills the 10 × 5 LargeFaces grid.
std::vector<Face> GardenFaces() {
    // Star goes through a lambda because the suit shape takes only a centre and a radius; it also
    // enlarges the radius by 1.1.
    const std::vector<Suit> suits = {
        {"Sun", QColor(226, 92, 18), Sun},
        {"Leaf", QColor(38, 140, 52), Leaf},
        {"Drop", QColor(28, 96, 205), Drop},
        {"Star", QColor(128, 46, 170), [](const QPointF& c, double r) { return Star(c, r * 1.1, 5, 0.45); }},
        {"Heart", QColor(200, 22, 52), Heart},
    };
    std::vector<Face> faces;
    for (const Suit& s : suits) {
        for (int n = 1; n <= 9; ++n) {
            // The lambda copies the suit and the count, so each face keeps its own values after
            // the loops move on; the name reads like "Leaf 3".
            faces.push_back({QString("%1 %2").arg(s.name).arg(n), [s, n](QPainter& p, const QRectF& f) {
                                 // The pip box keeps 12 units clear at each side, 24 at the top,
                                 // which leaves room for the corner numeral, and 8 at the bottom.
                                 QRectF box(f.left() + 12, f.top() + 24, f.width() - 24, f.height() - 32);
                                 const double r = PipRadius(n);
                                 for (const QPointF& c : Pips(n, box)) FillShape(p, s.shape(c, r), s.colour, 2.0);
                                 // Drawn after the pips, so the numeral stays on top of any pip
                                 // near the corner.
                                 DrawNumeral(p, f, QString::number(n), s.colour);
                             }});
        }
    }
    // Five honours: one large emblem each, framed by a coloured ring so they read as a set.
    struct Honour {
        QString name;
        QColor colour;
        std::function<QPainterPath(const QPointF&, double)> shape;
    };
    // Each honour is drawn at radius 27 on the face's centre, inside its ring.
    const std::vector<Honour> honours = {
        {"Moon", QColor(36, 52, 120), Crescent},
        {"Crown", QColor(196, 140, 10),
         [](const QPointF& c, double r) {
             // A closed crown: the base corners are at ±r, +0.6r; the outer peaks rise to −0.55r,
             // the middle one to −0.85r, and the valleys sit at +0.05r.
             QPainterPath path;
             path.moveTo(c.x() - r, c.y() + r * 0.6);
             path.lineTo(c.x() - r, c.y() - r * 0.55);
             path.lineTo(c.x() - r * 0.5, c.y() + r * 0.05);
             path.lineTo(c.x(), c.y() - r * 0.85);
             path.lineTo(c.x() + r * 0.5, c.y() + r * 0.05);
             path.lineTo(c.x() + r, c.y() - r * 0.55);
             path.lineTo(c.x() + r, c.y() + r * 0.6);
             path.closeSubpath();
             return path;
         }},
        {"Pine", QColor(16, 100, 70),
         [](const QPointF& c, double r) {
             QPainterPath path;
             // Three triangles, each 0.75r tall, start 0.5r lower than the one before and are
             // wider (half-widths 0.45r, 0.7r, 0.95r), so each overlaps the next. The third runs
             // from the centre down to +0.75r, and the trunk spans +0.7r to +1.05r.
             for (int k = 0; k < 3; ++k) {
                 double top = c.y() - r + k * r * 0.5;
                 double half = r * (0.45 + 0.25 * k);
                 QPainterPath t;
                 t.moveTo(c.x(), top);
                 t.lineTo(c.x() + half, top + r * 0.75);
                 t.lineTo(c.x() - half, top + r * 0.75);
                 t.closeSubpath();
                 path = path.united(t);
             }
             path.addRect(QRectF(c.x() - r * 0.14, c.y() + r * 0.7, r * 0.28, r * 0.35));
             // simplified() merges the trunk rectangle and the united triangles into one outline,
             // so the stroke shows no seam where they overlap.
             return path.simplified();
         }},
        {"Bell", QColor(150, 84, 36),
         [](const QPointF& c, double r) {
             // The bell body is two cubics closed along the rim at +0.6r; the clapper, a circle of
             // 0.2r at +0.78r, overlaps that rim and merges with the body in simplified().
             QPainterPath path;
             path.moveTo(c.x() - r, c.y() + r * 0.6);
             path.cubicTo(c.x() - r * 0.6, c.y() + r * 0.3, c.x() - r * 0.75, c.y() - r * 0.9, c.x(), c.y() - r * 0.9);
             path.cubicTo(c.x() + r * 0.75, c.y() - r * 0.9, c.x() + r * 0.6, c.y() + r * 0.3, c.x() + r, c.y() + r * 0.6);
             path.closeSubpath();
             path.addEllipse(QPointF(c.x(), c.y() + r * 0.78), r * 0.2, r * 0.2);
             return path.simplified();
         }},
        {"Snowflake", QColor(20, 150, 190),
         [](const QPointF& c, double r) {
             QPainterPath path;
             // Six copies of one arm (a bar from the centre up to −r with a crossbar at −0.72r)
             // are turned 60° apart. The translate, rotate, translate order pivots each turn on c
             // rather than on the picture's origin.
             for (int k = 0; k < 6; ++k) {
                 QPainterPath arm;
                 arm.addRect(QRectF(c.x() - r * 0.11, c.y() - r, r * 0.22, r));
                 arm.addRect(QRectF(c.x() - r * 0.35, c.y() - r * 0.72, r * 0.7, r * 0.16));
                 QTransform t;
                 t.translate(c.x(), c.y());
                 t.rotate(60.0 * k);
                 t.translate(-c.x(), -c.y());
                 path = path.united(t.map(arm));
             }
             return path.simplified();
         }},
    };
    for (const Honour& h : honours) {
        faces.push_back({h.name, [h](QPainter& p, const QRectF& f) {
                             QPointF c = f.center();
                             // With no brush the ring is only stroked, inset 7 units; FillShape
                             // then sets its own brush and pen for the emblem.
                             p.setBrush(Qt::NoBrush);
                             p.setPen(QPen(h.colour, 3.0));
                             p.drawRoundedRect(f.adjusted(7, 7, -7, -7), 6, 6);
                             FillShape(p, h.shape(c, 27), h.colour, 2.5);
                         }});
    }
    return faces;
}

// Builds 5 colours × 10 shapes = 50 faces, colour by colour, named like "Crimson circle", which
// fills the 10 × 5 LargeFaces grid.
std::vector<Face> TokenFaces() {
    struct Shape {
        QString name;
        std::function<QPainterPath(const QPointF&, double)> path;
    };
    const std::vector<Shape> shapes = {
        {"circle", [](const QPointF& c, double r) { QPainterPath p; p.addEllipse(c, r * 0.9, r * 0.9); return p; }},
        {"square", [](const QPointF& c, double r) { QPainterPath p; p.addRect(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6)); return p; }},
        {"triangle", [](const QPointF& c, double r) { return Polygon(QPointF(c.x(), c.y() + r * 0.15), r * 1.1, 3, 0); }},
        {"diamond", [](const QPointF& c, double r) {
             QPainterPath p;
             p.moveTo(c.x(), c.y() - r * 1.05); p.lineTo(c.x() + r * 0.75, c.y());
             p.lineTo(c.x(), c.y() + r * 1.05); p.lineTo(c.x() - r * 0.75, c.y()); p.closeSubpath();
             return p; }},
        {"hexagon", [](const QPointF& c, double r) { return Polygon(c, r * 0.95, 6, M_PI / 6); }},
        {"star", [](const QPointF& c, double r) { return Star(c, r * 1.1, 5, 0.45); }},
        {"cross", [](const QPointF& c, double r) { return Cross(c, r * 0.95); }},
        {"heart", [](const QPointF& c, double r) { return Heart(c, r); }},
        {"moon", [](const QPointF& c, double r) { return Crescent(c, r * 0.95); }},
        {"arrow", [](const QPointF& c, double r) { return Chevron(c, r); }},
    };
    struct Colour {
        QString name;
        QColor colour;
        QString mark;  // a Roman numeral under the shape tells the colour even to colour-blind eyes
    };
    const std::vector<Colour> colours = {
        {"Crimson", QColor(204, 24, 40), "I"},
        {"Blue", QColor(24, 78, 210), "II"},
        {"Green", QColor(22, 138, 50), "III"},
        {"Purple", QColor(124, 38, 168), "IV"},
        {"Amber", QColor(232, 128, 0), "V"},
    };
    std::vector<Face> faces;
    for (const Colour& col : colours) {
        for (const Shape& s : shapes) {
            faces.push_back({QString("%1 %2").arg(col.name, s.name), [col, s](QPainter& p, const QRectF& f) {
                                 // In an 84 × 108 cell, the shape of radius 27 centres 44 units
                                 // below the top, and the mark is centred in the band from 72 to
                                 // 102 units down.
                                 QPointF c(f.center().x(), f.top() + 44);
                                 FillShape(p, s.path(c, 27), col.colour, 2.5);
                                 QFont font("DejaVu Serif");
                                 font.setBold(true);
                                 font.setPixelSize(24);
                                 p.setFont(font);
                                 p.setPen(col.colour.darker(140));
                                 p.drawText(QRectF(f.left(), f.bottom() - 36, f.width(), 30), Qt::AlignCenter, col.mark);
                             }});
        }
    }
    return faces;
}

// ---------------------------------------------------------------- Large print
// For players with low vision or colour blindness: every face is one large numeral over one large
// shape, both in dark ink on a plain light face. Shape and numeral alone tell the faces
// apart; the ink colours differ by shape only as an extra hint, and each is dark enough to stand
// out from the face as strongly as black almost does.

void DrawPaper(QPainter& p, const QRect& cell) {
    // Like DrawIvory, but flat: the grey cell shows only as a 1.5-unit rim and at the rounded
    // corners of the light face painted over it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 146, 136));
    p.drawRect(cell);
    p.setBrush(QColor(253, 251, 245));
    p.drawRoundedRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
}

// An annulus whose hole has half the outer radius; subtracting leaves a real hole, so the
// background shows through it.
QPainterPath Ring(const QPointF& c, double r) {
    QPainterPath outer, inner;
    outer.addEllipse(c, r, r);
    inner.addEllipse(c, r * 0.5, r * 0.5);
    return outer.subtracted(inner);
}

// Cross enlarged by 1.12 and turned 45° about c; the translate, rotate, translate order makes c
// the pivot.
QPainterPath Saltire(const QPointF& c, double r) {
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(45);
    t.translate(-c.x(), -c.y());
    return t.map(Cross(c, r * 1.12));
}

// The numeral is centred in the top 50 units of the face.
constexpr int NumeralSize = 46, NumeralBox = 50;  // pixel size of the numeral and its box's height
constexpr double NarrowTen = 0.70;                // "10" squeezed to the width of one numeral
// In a 70 × 90 cell, a shape of radius 16 centred 69 units down spans 53 to 85, below the numeral
// band; several shapes scale r past 1, so they reach a little further.
constexpr double ShapeCentre = 69, ShapeRadius = 16;

// Builds 10 shapes × the numbers 1 to 10 = 100 faces, shape by shape. In the 14-column
// HundredFaces grid that is 7 full rows and 2 faces on the eighth, inside 980 × 720 units.
std::vector<Face> LargePrintFaces() {
    struct Shape {
        QString name;
        QColor ink;
        std::function<QPainterPath(const QPointF&, double)> path;
    };
    const std::vector<Shape> shapes = {
        {"Circle", QColor(16, 40, 104), [](const QPointF& c, double r) { QPainterPath p; p.addEllipse(c, r * 0.95, r * 0.95); return p; }},
        {"Bow", QColor(120, 32, 0), [](const QPointF& c, double r) {
             QPainterPath p;
             p.moveTo(c.x() - r * 1.05, c.y() - r * 0.85); p.lineTo(c.x(), c.y() - r * 0.2);
             p.lineTo(c.x() + r * 1.05, c.y() - r * 0.85); p.lineTo(c.x() + r * 1.05, c.y() + r * 0.85);
             p.lineTo(c.x(), c.y() + r * 0.2); p.lineTo(c.x() - r * 1.05, c.y() + r * 0.85); p.closeSubpath();
             return p; }},
        {"Triangle", QColor(0, 84, 56), [](const QPointF& c, double r) { return Polygon(QPointF(c.x(), c.y() + r * 0.2), r * 1.2, 3, 0); }},
        {"Diamond", QColor(84, 24, 112), [](const QPointF& c, double r) {
             QPainterPath p;
             p.moveTo(c.x(), c.y() - r * 1.1); p.lineTo(c.x() + r * 0.8, c.y());
             p.lineTo(c.x(), c.y() + r * 1.1); p.lineTo(c.x() - r * 0.8, c.y()); p.closeSubpath();
             return p; }},
        {"Star", QColor(24, 24, 24), [](const QPointF& c, double r) { return Star(QPointF(c.x(), c.y() + r * 0.08), r * 1.18, 5, 0.46); }},
        {"Plus", QColor(92, 56, 0), [](const QPointF& c, double r) { return Cross(c, r * 1.0); }},
        {"Heart", QColor(118, 0, 44), [](const QPointF& c, double r) { return Heart(QPointF(c.x(), c.y() + r * 0.05), r * 1.05); }},
        {"Moon", QColor(0, 70, 96), [](const QPointF& c, double r) { return Crescent(c, r * 1.0); }},
        {"Ring", QColor(40, 48, 72), [](const QPointF& c, double r) { return Ring(c, r * 0.98); }},
        {"Cross", QColor(72, 72, 0), [](const QPointF& c, double r) { return Saltire(c, r); }},
    };
    std::vector<Face> faces;
    for (const Shape& s : shapes) {
        for (int n = 1; n <= 10; ++n) {
            faces.push_back({QString("%1 %2").arg(s.name).arg(n), [s, n](QPainter& p, const QRectF& f) {
                                 // The numeral fills the upper half; "10" is drawn narrower to keep
                                 // its height.
                                 QFont font("DejaVu Sans");
                                 font.setBold(true);
                                 font.setPixelSize(NumeralSize);
                                 p.setFont(font);
                                 p.setPen(s.ink);
                                 const QRectF box(f.left(), f.top(), f.width(), NumeralBox);
                                 // save and restore keep the squeeze of "10" from reaching the
                                 // shape drawn next. Scaling about the box centre (translate in,
                                 // scale, translate back) keeps the narrowed text centred.
                                 p.save();
                                 if (n >= 10) {
                                     p.translate(box.center());
                                     p.scale(NarrowTen, 1.0);
                                     p.translate(-box.center());
                                 }
                                 p.drawText(box, Qt::AlignCenter, QString::number(n));
                                 p.restore();
                                 // The shape is filled flat in the same ink as the numeral, with
                                 // no outline.
                                 p.setPen(Qt::NoPen);
                                 p.setBrush(s.ink);
                                 p.drawPath(s.path(QPointF(f.center().x(), f.top() + ShapeCentre), ShapeRadius));
                             }});
        }
    }
    return faces;
}

// ---------------------------------------------------------------- Banners
// Bold cloth banners in flat colour, a different look from the ivory faces: ten heraldic patterns
// in ten colour pairs. The charge is outlined in a dark line so that it keeps a crisp edge when the
// face is scaled down onto a tile.

void DrawBannerGround(QPainter& p, const QRect& cell) {
    // A dark cell with a light rounded face inset 1 unit, so only a thin dark rim and the corners
    // show round the banner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 62, 52));
    p.drawRect(cell);
    p.setBrush(QColor(244, 238, 222));
    p.drawRoundedRect(QRectF(cell).adjusted(1, 1, -1, -1), 5, 5);
}

// Builds 10 palettes × 10 patterns = 100 faces, palette by palette, named like "Navy bars", which
// fills the HundredFaces grid.
std::vector<Face> BannerFaces() {
    struct Palette {
        QString name;
        QColor field, charge;
    };
    const std::vector<Palette> palettes = {
        {"Navy", QColor(22, 42, 112), QColor(246, 246, 240)},
        {"Scarlet", QColor(200, 28, 40), QColor(246, 246, 240)},
        {"Forest", QColor(22, 108, 58), QColor(244, 192, 40)},
        {"Coal", QColor(34, 34, 36), QColor(242, 128, 22)},
        {"Sky", QColor(100, 178, 232), QColor(22, 42, 112)},
        {"Plum", QColor(108, 36, 126), QColor(246, 176, 206)},
        {"Sun", QColor(250, 204, 36), QColor(30, 30, 30)},
        {"Teal", QColor(0, 128, 128), QColor(250, 232, 120)},
        {"Sand", QColor(224, 204, 156), QColor(128, 70, 28)},
        {"Mint", QColor(160, 224, 186), QColor(176, 20, 52)},
    };
    using Pattern = std::function<void(QPainter&, const QRectF&, const Palette&)>;
    // The charge's outline is the field colour darkened, at 1.4 units wide.
    auto outline = [](const Palette& c) { return QPen(c.field.darker(230), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
    // Shared by every pattern: it fills the path in the palette's charge colour and strokes it
    // with the outline pen.
    auto charge = [outline](QPainter& p, const QPainterPath& path, const Palette& c) {
        p.setBrush(c.charge);
        p.setPen(outline(c));
        p.drawPath(path);
    };
    struct Named {
        QString name;
        Pattern draw;
    };
    // Each pattern draws into the cloth rectangle r; the caller has already clipped painting to
    // the swallowtail, so a charge may run to r's edges.
    const std::vector<Named> patterns = {
        {"bars", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             QPainterPath path;
             // The middle third of the height, across the full width.
             path.addRect(QRectF(r.left(), r.top() + r.height() / 3, r.width(), r.height() / 3));
             charge(p, path, c);
         }},
        {"pales", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             QPainterPath path;
             // The middle third of the width, down the full height.
             path.addRect(QRectF(r.left() + r.width() / 3, r.top(), r.width() / 3, r.height()));
             charge(p, path, c);
         }},
        {"cross", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             // Each arm is 0.26 of the cloth width thick; the crossbar is centred at 40 % of the
             // height, above the middle.
             const double t = r.width() * 0.13;
             QPainterPath up, across;
             up.addRect(QRectF(r.center().x() - t, r.top(), 2 * t, r.height()));
             across.addRect(QRectF(r.left(), r.top() + r.height() * 0.4 - t, r.width(), 2 * t));
             charge(p, up.united(across), c);
         }},
        {"saltire", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             // Strokes both diagonals 2t wide and unites them. Intersecting the result with r cuts
             // the stroke ends at the cloth rectangle, so the outline follows r there; the
             // immediately called lambda builds that rectangle path.
             const double t = r.width() * 0.12;
             QPainterPath path;
             for (const auto& [a, b] : {std::pair{r.topLeft(), r.bottomRight()}, std::pair{r.topRight(), r.bottomLeft()}}) {
                 QPainterPathStroker stroker;
                 stroker.setWidth(2 * t);
                 QPainterPath line;
                 line.moveTo(a);
                 line.lineTo(b);
                 path = path.united(stroker.createStroke(line));
             }
             charge(p, path.intersected([&] { QPainterPath clip; clip.addRect(r); return clip; }()), c);
         }},
        {"disc", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             QPainterPath path;
             // Both radii are 0.3 of the width, so the disc stays round on the taller cloth.
             path.addEllipse(r.center(), r.width() * 0.3, r.width() * 0.3);
             charge(p, path, c);
         }},
        {"chevron", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             QPainterPath path;
             // A band 0.16 of the height thick, running from 28 % of the height at both edges down
             // to 62 % at the centre.
             const double t = r.height() * 0.16;
             path.moveTo(r.left(), r.top() + r.height() * 0.28);
             path.lineTo(r.center().x(), r.top() + r.height() * 0.62);
             path.lineTo(r.right(), r.top() + r.height() * 0.28);
             path.lineTo(r.right(), r.top() + r.height() * 0.28 + t);
             path.lineTo(r.center().x(), r.top() + r.height() * 0.62 + t);
             path.lineTo(r.left(), r.top() + r.height() * 0.28 + t);
             path.closeSubpath();
             charge(p, path, c);
         }},
        {"quarters", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             QPainterPath path;
             // Charges only the top-left and bottom-right quarters; the other two keep the field
             // colour.
             path.addRect(QRectF(r.left(), r.top(), r.width() / 2, r.height() / 2));
             path.addRect(QRectF(r.center().x(), r.center().y(), r.width() / 2, r.height() / 2));
             charge(p, path, c);
         }},
        {"bend", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             QPainterPath path;
             // The triangle below the diagonal from top-right to bottom-left.
             path.moveTo(r.topRight());
             path.lineTo(r.bottomRight());
             path.lineTo(r.bottomLeft());
             path.closeSubpath();
             charge(p, path, c);
         }},
        {"border", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             // Both insets use the width, so the frame is even on all four sides; on a
             // 56-unit-wide cloth that is 11.2 units. OddEvenFill leaves the inner rectangle
             // unfilled.
             QPainterPath path;
             path.addRect(r);
             path.addRect(r.adjusted(r.width() * 0.2, r.width() * 0.2, -r.width() * 0.2, -r.width() * 0.2));
             path.setFillRule(Qt::OddEvenFill);
             charge(p, path, c);
         }},
        {"star", [charge](QPainter& p, const QRectF& r, const Palette& c) {
             // Centred 1 unit low, with a radius of 0.4 of the width.
             charge(p, Star(QPointF(r.center().x(), r.center().y() + 1), r.width() * 0.4, 5, 0.45), c);
         }},
    };
    std::vector<Face> faces;
    for (const Palette& c : palettes) {
        for (const Named& pattern : patterns) {
            // The cloth is the cell inset 7 at the sides, 10 at the top and 6 at the bottom, 56 ×
            // 74 in a 70 × 90 cell; the notch rises 10 units from its bottom edge.
            faces.push_back({QString("%1 %2").arg(c.name, pattern.name), [c, pattern](QPainter& p, const QRectF& f) {
                                 // The banner hangs from a rod, its lower edge cut in a swallowtail.
                                 const QRectF cloth = f.adjusted(7, 10, -7, -6);
                                 QPainterPath shape;
                                 shape.moveTo(cloth.topLeft());
                                 shape.lineTo(cloth.topRight());
                                 shape.lineTo(cloth.bottomRight());
                                 shape.lineTo(cloth.center().x(), cloth.bottom() - 10);
                                 shape.lineTo(cloth.bottomLeft());
                                 shape.closeSubpath();
                                 // Fill, clip and pattern sit inside one save and restore, which
                                 // lifts the clip and the charge's pen and brush before the
                                 // outline and rod are drawn. The outline goes on after the
                                 // pattern so it covers the pattern's edges.
                                 p.save();
                                 p.setPen(Qt::NoPen);
                                 p.setBrush(c.field);
                                 p.drawPath(shape);
                                 p.setClipPath(shape, Qt::IntersectClip);
                                 pattern.draw(p, cloth, c);
                                 p.restore();
                                 p.setBrush(Qt::NoBrush);
                                 p.setPen(QPen(QColor(40, 32, 24), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                                 p.drawPath(shape);
                                 // The rod runs 4 units in from each side of the cell, 8.5 units
                                 // down, just above the cloth's top edge at 10.
                                 p.setPen(QPen(QColor(96, 64, 32), 3.0, Qt::SolidLine, Qt::RoundCap));
                                 p.drawLine(QPointF(f.left() + 4, f.top() + 8.5), QPointF(f.right() - 4, f.top() + 8.5));
                             }});
        }
    }
    return faces;
}

// The face every tile of a plain tileset starts from; `DrawIvory` for the first two.
using FaceGround = std::function<void(QPainter&, const QRect&)>;

// Draws every face into one picture, writes it as "<base>.f1" or "<base>@<scale>x.f1", and at
// scale 1 also writes "<base>.til": the caption, then one "x y w h name" line per face in design
// units. Returns false if a save, open or close fails.
bool WriteTileset(const QString& folder, const QString& base, const QString& caption, const std::vector<Face>& faces,
                  const Grid& grid, const FaceGround& ground, double scale = 1.0) {
    // The picture is 1024 × 768 times scale, so 2048 × 1536 at scale 2; the painter's scale lets
    // every drawing call keep using design units.
    QImage img(static_cast<int>(1024 * scale), static_cast<int>(768 * scale), QImage::Format_RGB32);
    // This fill shows wherever no cell lands: right of 840 and below 540 with LargeFaces; right of
    // 980 and below 720 with HundredFaces, and after the last face of the eighth row.
    img.fill(QColor(92, 84, 70));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    std::string til = caption.toStdString() + "\n";
    for (size_t i = 0; i < faces.size(); ++i) {
        const int x = static_cast<int>(i % grid.columns) * grid.cellW;
        const int y = static_cast<int>(i / grid.columns) * grid.cellH;
        QRect cell(x, y, grid.cellW, grid.cellH);
        ground(p, cell);
        // Only the face's own drawing is clipped, inside save and restore, so its clip and any pen
        // or brush it sets do not reach the next face.
        p.save();
        p.setClipRect(cell);
        faces[i].draw(p, QRectF(cell));
        p.restore();
        til += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(grid.cellW) + " " +
               std::to_string(grid.cellH) + " " + faces[i].name.toStdString() + "\n";
    }
    // Ends painting before the image is saved.
    p.end();
    const QString suffix = scale == 1.0 ? QString() : QString("@%1x").arg(scale);
    // The format is given explicitly because the ".f1" extension does not name it; 92 is the JPEG
    // quality.
    if (!img.save(folder + "/" + base + suffix + ".f1", "JPG", 92)) return false;
    if (scale != 1.0) return true;  // the face rectangles are in design units, one file for every density
    // The path goes through toLocal8Bit, matching the fromLocal8Bit used in main; the file is
    // opened in binary mode, so its lines end in a bare "\n".
    FILE* f = std::fopen((folder + "/" + base + ".til").toLocal8Bit().constData(), "wb");
    if (!f) return false;
    std::fwrite(til.data(), 1, til.size(), f);
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is built, so the program needs no display; QFont and text drawing
    // need the application object to exist.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_tilesets OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Each tileset at both densities: "name.f1" with its ".til", and "name@2x.f1" for scaled screens.
    bool ok = true;
    // The face lists are rebuilt for each scale. Each WriteTileset call comes before "&& ok", so
    // every tileset is still written after an earlier failure.
    for (double scale : {1.0, 2.0}) {
        ok = WriteTileset(out, "garden", "Garden suits", GardenFaces(), LargeFaces, DrawIvory, scale) && ok;
        ok = WriteTileset(out, "tokens", "Tokens", TokenFaces(), LargeFaces, DrawIvory, scale) && ok;
        // The new tilesets' names sort after "garden", so the game still starts with Garden suits.
        ok = WriteTileset(out, "largeprint", "Large print", LargePrintFaces(), HundredFaces, DrawPaper, scale) && ok;
        ok = WriteTileset(out, "heraldry", "Heraldic banners", BannerFaces(), HundredFaces, DrawBannerGround, scale) && ok;
    }
    if (!ok) {
        // One message names only the folder, not which file failed.
        std::fprintf(stderr, "make_tilesets: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
