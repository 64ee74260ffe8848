// Name entry, the Hall of Fame window and the end-of-game step that runs them.
#include "halloffame/hall_of_fame.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStringDecoder>

#include "render/image_surface.h"
#include "render/jpeg_decoder.h"
#include "render/picture_density.h"

namespace tarnwick {

namespace {

// Dialog units of the 8-point dialog font in pixels: 4 units across and 8 down per character
// cell of 6 by 13 pixels.
int DluX(int x) { return x * 3 / 2; }
int DluY(int y) { return y * 13 / 8; }
QRect DluRect(int x, int y, int w, int h) { return QRect(DluX(x), DluY(y), DluX(w), DluY(h)); }

// Bordered pop-ups without a title bar.
constexpr Qt::WindowFlags PopupFlags = Qt::Dialog | Qt::CustomizeWindowHint;

const QColor TitleColour(0, 0, 0);
const QColor HeadingColour(129, 5, 43);
const QColor EntryColour(100, 10, 99);
const QColor HighlightColour(129, 5, 43);

constexpr int PlaceColumn = 20;
constexpr int NameColumn = 70;
constexpr int PointsColumn = 240;
constexpr int TimeColumn = 330;
constexpr int GameColumn = 420;
constexpr int TitleTop = 50;
constexpr int HeadingTop = 100;
constexpr int FirstRowTop = 130;
constexpr int RowStep = 30;
constexpr int SurfaceWidth = 1024;
constexpr int SurfaceHeight = 768;

// The 8-point dialog font, narrowed or widened so that its letters average the 6 pixels that
// dialog units are measured in: substitute faces are often wider, and a static text would be cut.
QFont DialogFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int advance = QFontMetrics(f).horizontalAdvance(letters);
    if (advance > 0) f.setStretch(std::clamp(6 * 52 * 100 / advance, 50, 200));
    return f;
}

// A bold hand-written face of `height` pixels per character cell and about `width` pixels
// per average character, drawn without smoothing so every text pixel has exactly its colour.
QFont HandFont(const char* family, int height, int width, bool underline) {
    QFont f{QString::fromLatin1(family)};
    f.setStyleHint(QFont::Serif, QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setWeight(QFont::Bold);
    f.setItalic(false);
    f.setUnderline(underline);
    f.setPixelSize(height);
    int cell = QFontMetrics(f).height();
    if (cell > height) f.setPixelSize(std::max(1, height * height / cell));
    int average = QFontMetrics(f).averageCharWidth();
    if (average > 0) f.setStretch(std::clamp(width * 100 / average, 1, 4000));
    return f;
}

// A field's bytes as text: UTF-8 when they are, otherwise one character per byte.
QString FieldText(const char* bytes) {
    QByteArrayView view(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(view);
    if (utf8.hasError()) return QString::fromLatin1(view);
    return text;
}

// Draws `text` with the top of its character cell at `top`, as plain one-line output.
void TextAt(QPainter& p, int x, int top, const QString& text) {
    p.drawText(QPoint(x, top + p.fontMetrics().ascent()), text);
}


}  // namespace

QFont HallOfFameTitleFont() { return HandFont("HandWritten2", 30, 20, false); }
QFont HallOfFameHeadingFont() { return HandFont("HandWritten3", 20, 10, true); }
QFont HallOfFameRowFont() { return HandFont("HandWritten1", 18, 10, false); }

ScoreDisplay& SharedScoreDisplay() {
    static ScoreDisplay table;
    return table;
}

std::string NotEnoughPointsText(int32_t score) {
    return QCoreApplication::translate(
               "Message", "          You've got %1 points ! \n The score is not enough to be in Hall Of Fame!\n")
        .arg(score)
        .toStdString();
}

NameEntryDialog::NameEntryDialog(QWidget* parent) : QDialog(parent, PopupFlags) {
    setObjectName("dialog139");
    setFont(DialogFont());
    setFixedSize(DluX(197), DluY(99));

    auto* greeting = new QLabel(QCoreApplication::translate("HallOfFame",
                                                            "                      CONGRATULATIONS!\n"
                                                            "    You've got a high score, so you may figure in\n"
                                                            "                            HALL OF FAME!"),
                                this);
    greeting->setTextFormat(Qt::PlainText);
    greeting->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    greeting->setGeometry(DluRect(12, 7, 163, 32));

    auto* prompt = new QLabel(QCoreApplication::translate("HallOfFame", "Please type your name below:"), this);
    prompt->setGeometry(DluRect(7, 44, 160, 12));

    edit_ = new QLineEdit(this);
    edit_->setObjectName("control1003");
    edit_->setMaxLength(PlayerNameMaxChars);
    edit_->setGeometry(DluRect(21, 61, 160, 17));

    auto* ok = new QPushButton(QCoreApplication::translate("HallOfFame", "OK"), this);
    ok->setObjectName("control1");
    ok->setDefault(true);
    ok->setGeometry(DluRect(21, 82, 77, 12));
    connect(ok, &QPushButton::clicked, this, &NameEntryDialog::Confirm);

    auto* cancel = new QPushButton(QCoreApplication::translate("HallOfFame", "Cancel"), this);
    cancel->setObjectName("control2");
    cancel->setGeometry(DluRect(103, 82, 77, 12));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    edit_->setFocus();
}

void NameEntryDialog::Confirm() {
    QByteArray bytes = edit_->text().toUtf8();
    size_t n = std::min<size_t>(bytes.size(), PlayerNameCapacity - 1);
    while (n > 0 && n < static_cast<size_t>(bytes.size()) &&
           (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80) {
        --n;
    }
    playerName_.assign(bytes.constData(), n);
    accept();
}

HallOfFameDialog::HallOfFameDialog(GameHost& host, const ScoreDisplay& table, int highlightRow,
                                   QWidget* parent)
    : QDialog(parent, PopupFlags), host_(host), table_(table), highlightRow_(highlightRow) {
    setObjectName("dialog135");
    setFont(DialogFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DluX(396), DluY(274));

    auto* ok = new QPushButton(QCoreApplication::translate("HallOfFame", "&ok"), this);
    ok->setObjectName("control1");
    ok->setGeometry(DluRect(360, 262, 36, 12));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QImage HallOfFameDialog::Compose(QSize client, double ratio) const {
    // Never smaller than the full design surface; a larger client area shows blank pixels.
    const int w = std::max(client.width(), SurfaceWidth), h = std::max(client.height(), SurfaceHeight);
    const int dw = DevicePx(ratio, w), dh = DevicePx(ratio, h);
    QImage surface;
    if (dw > 0 && dh > 0 && int64_t{dw} * dh <= MaxPicturePixels) surface = QImage(dw, dh, QImage::Format_RGB32);
    if (surface.isNull()) return surface;
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::black);

    QPainter p(&surface);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    // The picture is decoded anew for every paint and copied unscaled. It is drawn for the whole
    // design surface, so by the board's rule it comes from its "@2x" drawing (pixel for pixel)
    // whenever that surface covers more device pixels than the ordinary drawing has; otherwise the
    // ordinary one is stretched smoothly.
    ImageSurface picture;
    if (UsesDoubleDensity(ratio, SurfaceWidth, SurfaceWidth) && picture.LoadJpeg(DoubleDensityPath(HallOfFamePicture))) {
        const QRectF source(QPointF(0, 0), QSizeF(client) * 2);
        const QRectF shown = source.intersected(QRectF(picture.surface.rect()));
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(QPointF(0, 0), shown.size() / 2), picture.surface, shown);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (picture.LoadJpeg(HallOfFamePicture)) {
        const QRect shown = QRect(QPoint(0, 0), client).intersected(picture.surface.rect());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        if (ratio == 1.0) {
            p.drawImage(QPoint(0, 0), picture.surface, shown);
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QRectF(shown), picture.surface, QRectF(shown));
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    p.setFont(HallOfFameTitleFont());
    p.setPen(TitleColour);
    TextAt(p, (client.width() - 200) / 2, TitleTop, QCoreApplication::translate("HallOfFame", "Hall of Fame"));

    p.setFont(HallOfFameHeadingFont());
    p.setPen(HeadingColour);
    TextAt(p, PlaceColumn, HeadingTop, QCoreApplication::translate("HallOfFame", "Nr."));
    TextAt(p, NameColumn, HeadingTop, QCoreApplication::translate("HallOfFame", "Name"));
    TextAt(p, PointsColumn, HeadingTop, QCoreApplication::translate("HallOfFame", "Points"));
    TextAt(p, TimeColumn, HeadingTop, QCoreApplication::translate("HallOfFame", "Time"));
    TextAt(p, GameColumn, HeadingTop, QCoreApplication::translate("HallOfFame", "Game"));

    p.setFont(HallOfFameRowFont());
    const int count = std::clamp(table_.count, 0, ScoreTableEntries);
    for (int i = 0; i < count; ++i) {
        const ScoreEntry& e = table_.entries[i];
        const int top = FirstRowTop + RowStep * i;
        p.setPen(i == highlightRow_ ? HighlightColour : EntryColour);
        TextAt(p, PlaceColumn, top, FieldText(e.place));
        TextAt(p, NameColumn, top, FieldText(e.name));
        TextAt(p, PointsColumn, top, FieldText(e.points));
        TextAt(p, TimeColumn, top, FieldText(e.time));
        TextAt(p, GameColumn, top, FieldText(e.game));
    }
    p.end();
    return surface;
}

void HallOfFameDialog::paintEvent(QPaintEvent*) {
    QImage surface = Compose(size(), devicePixelRatioF());
    if (surface.isNull()) {
        host_.ShowMessage(NoDrawingMemoryText, host_.AppName(), MessageButtons::Ok,
                          MessageOwner::MainWindow);
        return;
    }
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The image carries its ratio: the copy covers the client area in logical pixels.
    p.drawImage(QRectF(rect()), surface,
                QRectF(QPointF(0, 0), QSizeF(size()) * surface.devicePixelRatio()));
}

int HighlightedRow(const GameState& g) {
    return g.entryJustInserted == 1 && g.lastPlace > 0 ? g.lastPlace - 1 : -1;
}

void ShowHallOfFame(GameState& g, GameHost& host, QWidget* mainWindow, ScoreDisplay& table) {
    ScoreTable(host).LoadEntries(table);
    HallOfFameDialog dialog(host, table, HighlightedRow(g), mainWindow);
    dialog.exec();
}

void EndOfGameScores(GameState& g, GameHost& host, QWidget* mainWindow,
                     const std::string& layoutName, ScoreDisplay& table) {
    ScoreTable scores(host);
    g.lastPlace = scores.FindPlace(g.score);
    if (g.lastPlace <= 0) {
        host.ShowMessage(NotEnoughPointsText(g.score), "", MessageButtons::Ok,
                         MessageOwner::MainWindow);
    } else {
        NameEntryDialog nameEntry(mainWindow);
        nameEntry.exec();
        // Only a recorded result is highlighted: after a failed write the row at this place
        // belongs to somebody else.
        g.entryJustInserted =
            scores.InsertEntry(g.lastPlace, nameEntry.PlayerName(), g, layoutName) ? 1 : 0;
    }
    ShowHallOfFame(g, host, mainWindow, table);
    g.score = 0;
}

bool ClearAllScores(GameHost& host) { return ScoreTable(host).ClearAllScores(); }

}  // namespace tarnwick
