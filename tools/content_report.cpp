// Figures of the bundled tilesets and backgrounds, printed as two tables:
//   tilesets: faces, face size, and the two faces that are hardest to tell apart once the picture is
//             turned to greys, scaled to the tiles of the 1024 x 768 and the 800 x 600 board and
//             slightly blurred (root-mean-square difference in grey levels, 0 .. 255);
//   backgrounds: the mean colour, its contrast ratio with the tile body colour (the mean of the
//             tiles' side texture), and how busy the picture is (spread of its greys).
// Usage: content_report GAME_DATA_FOLDER RESOURCE_FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/picture_measures.h"

namespace {

struct Tileset {
    std::vector<QRect> cells;
    std::vector<QString> names;
};

Tileset ReadTil(const QString& path) {
    Tileset t;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return t;
    f.readLine();
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        if (parts.size() < 5) break;
        t.cells.emplace_back(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
        t.names.push_back(QStringList(parts.mid(4)).join(' '));
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: content_report GAME_DATA_FOLDER RESOURCE_FOLDER\n");
        return 2;
    }
    using namespace tarnwick::tools;
    const QDir game(QString::fromLocal8Bit(argv[1]));
    const QDir res(QString::fromLocal8Bit(argv[2]));

    std::printf("%-14s %5s %7s  %-44s %-44s\n", "tileset", "faces", "size", "closest pair at 56x72 (grey RMS)",
                "closest pair at 43x56 (grey RMS)");
    for (const QString& file : game.entryList({"*.til"}, QDir::Files, QDir::Name)) {
        const Tileset t = ReadTil(game.filePath(file));
        const QImage picture(game.filePath(file.section('.', 0, 0) + ".f1"), "JPG");
        if (t.cells.empty() || picture.isNull()) {
            std::printf("%-14s cannot be read\n", file.toLocal8Bit().constData());
            continue;
        }
        auto describe = [&](QSize size) {
            const ClosestFaces c = ClosestGreyPair(picture, t.cells, size);
            return QString("%1 / %2: %3").arg(t.names[c.first], t.names[c.second]).arg(c.distance, 0, 'f', 1);
        };
        std::printf("%-14s %5zu %3dx%-3d  %-44s %-44s\n", file.toLocal8Bit().constData(), t.cells.size(),
                    t.cells[0].width(), t.cells[0].height(), describe(FaceAt1024).toLocal8Bit().constData(),
                    describe(FaceAt800).toLocal8Bit().constData());
    }

    const QImage side(res.filePath("side146.png"));
    const QColor body = Average(side.convertToFormat(QImage::Format_RGB32));
    std::printf("\ntile body colour (side texture mean): %s\n", body.name().toLocal8Bit().constData());
    std::printf("%-14s %8s %10s %8s\n", "background", "mean", "contrast", "spread");
    for (const QString& file : game.entryList({"*.b1"}, QDir::Files, QDir::Name)) {
        if (file.contains("@2x")) continue;  // the sharper drawing of a background listed already
        const QImage picture(game.filePath(file), "JPG");
        if (picture.isNull()) {
            std::printf("%-14s cannot be read\n", file.toLocal8Bit().constData());
            continue;
        }
        const QColor mean = Average(picture.convertToFormat(QImage::Format_RGB32));
        std::printf("%-14s %8s %9.2f:1 %8.1f\n", file.toLocal8Bit().constData(), mean.name().toLocal8Bit().constData(),
                    ContrastRatio(body, mean), GreySpread(picture));
    }
    return 0;
}
