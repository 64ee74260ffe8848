// The layout, tileset and background choosers: what each entry shows and says, and the menu
// command each runs when chosen.
#include "shell/choosers.h"

#include <QCoreApplication>
#include <QPainter>

#include <optional>

#include "render/layout_preview.h"
#include "shell/game_window.h"
#include "shell/shell_texts.h"
#include "shell/wiring.h"

namespace tarnwick {

namespace {

// The translation context of the choosers' texts.
struct ChooserText {
    // The choosers' texts are translated in the context "Choosers".
    Q_DECLARE_TR_FUNCTIONS(Choosers)
};

// Everything from the first dot on is replaced, so "tiles.set" gives "tiles.f1". A name without a
// dot keeps all of it, so "tiles" also gives "tiles.f1".
std::string FacePictureOf(const std::string& tilesetFile) { return tilesetFile.substr(0, tilesetFile.find('.')) + ".f1"; }

QString SizeClassName(SizeClass c) {
    switch (c) {
    case SizeClass::Quick: return ChooserText::tr("quick");
    case SizeClass::Large: return ChooserText::tr("large");
    case SizeClass::Standard: break;
    }
    // Standard shares this return with any value outside the switch.
    return ChooserText::tr("standard");
}

QString MinutesAndSeconds(int seconds) {
    // Seconds pad to two digits, so 125 gives "2:05".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int IndexOfFile(const FileList& list, const char* path) {
    const QString wanted = QString::fromLocal8Bit(path);
    // File names are compared without regard to case; -1 means the path is not in the list.
    for (int i = 0; i < list.Count(); ++i)
        if (QString::fromStdString(list.files[static_cast<size_t>(i)]).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::vector<ChooserEntry> EntriesOf(const FileList& list) {
    std::vector<ChooserEntry> entries;
    for (int i = 0; i < list.Count(); ++i)
        entries.push_back({QString::fromStdString(list.captions[static_cast<size_t>(i)]), list.firstId + i});
    return entries;
}

// Says an entry by its name, with "cannot be read" on a line of its own when its picture cannot
// be made; spoken on one line.
ChooserDialog::Describer NameDescriber(const std::vector<ChooserEntry>& entries) {
    // The names are copied because the entries themselves are moved into the dialog, which calls
    // the describer long after this function returns.
    std::vector<QString> names;
    for (const ChooserEntry& e : entries) names.push_back(e.name);
    return [names](int i, const ChooserPicture* p, QString& text, QString& spoken) {
        text = names[static_cast<size_t>(i)];
        if (p && !p->readable) text += QLatin1Char('\n') + ChooserText::tr("cannot be read");
        spoken = text;
        spoken.replace(QLatin1Char('\n'), QStringLiteral(", "));
    };
}

}  // namespace

QString RecordText(const LayoutRecord* r) {
    // Both a missing record and one never started read "Not played yet"; otherwise it reads, for
    // example, "Cleared 3 of 5, best 120, 2:05 left".
    if (!r || r->started == 0) return ChooserText::tr("Not played yet");
    QString text = ChooserText::tr("Cleared %1 of %2").arg(r->cleared).arg(r->started);
    if (r->hasBestScore) text += ChooserText::tr(", best %1").arg(r->bestScore);
    if (r->hasBestTime) text += ChooserText::tr(", %1 left").arg(MinutesAndSeconds(r->bestTimeLeft));
    return text;
}

QString LastPlayedText(const LayoutRecord* r) {
    if (!r || r->lastDate.empty()) return {};
    return ChooserText::tr("last played %1").arg(QString::fromStdString(r->lastDate));
}

std::unique_ptr<ChooserDialog> MakeLayoutChooser(const GameState& g, const FileLists& lists, const RecordBook& records,
                                                 double ratio, QWidget* parent) {
    const FileList& layouts = lists.layouts;
    // Records are copied per file, so the describer keeps no pointer into the record book while
    // the dialog is open.
    std::vector<std::optional<LayoutRecord>> kept;
    for (const std::string& file : layouts.files) {
        const LayoutRecord* r = records.Find(file);
        kept.push_back(r ? std::optional<LayoutRecord>(*r) : std::nullopt);
    }
    std::vector<ChooserEntry> entries = EntriesOf(layouts);
    std::vector<QString> names;
    for (const ChooserEntry& e : entries) names.push_back(e.name);

    auto describer = [kept, names](int i, const ChooserPicture* p, QString& text, QString& spoken) {
        const std::optional<LayoutRecord>& known = kept[static_cast<size_t>(i)];
        const LayoutRecord* r = known ? &*known : nullptr;
        const QString& name = names[static_cast<size_t>(i)];
        QString size;
        // Before the picture arrives the size is empty. The caption then shows "..." in its place
        // and the spoken name leaves it out.
        if (p && !p->readable)
            size = ChooserText::tr("cannot be read");
        else if (p)
            size = ChooserText::tr("%1 tiles, %2 layers, %3").arg(p->tiles).arg(p->layers).arg(SizeClassName(ClassOfSize(p->tiles)));
        const QString record = RecordText(r), last = LastPlayedText(r);
        // The caption has the name, the size or "...", the record and, when known, the last date
        // on separate lines: at most four.
        text = name + QLatin1Char('\n') + (size.isEmpty() ? QStringLiteral("...") : size) + QLatin1Char('\n') + record;
        if (!last.isEmpty()) text += QLatin1Char('\n') + last;
        spoken = name;
        if (!size.isEmpty()) spoken += QStringLiteral(", ") + size;
        spoken += QStringLiteral(", ") + record;
        if (!last.isEmpty()) spoken += QStringLiteral(", ") + last;
    };

    // The worker's own copies: the files, the tileset's colour (found first, on the worker).
    const std::vector<std::string> files = layouts.files;
    const std::string tileset = g.tilesetPath, faces = g.tilesetImagePath;
    // The maker must be copyable to be held in a std::function, so all copies share one previewer
    // through this pointer. The previewer is built on first use, on the worker thread.
    auto previewer = std::make_shared<std::unique_ptr<LayoutPreviewer>>();
    auto maker = [files, tileset, faces, previewer, ratio](int i) {
        if (!*previewer)
            *previewer = std::make_unique<LayoutPreviewer>(QSize(LayoutPreviewWidth, LayoutPreviewHeight), ratio,
                                                           TilesetFaceColour(tileset, faces));
        const LayoutFacts facts = (*previewer)->Draw(files[static_cast<size_t>(i)]);
        ChooserPicture p;
        p.readable = facts.readable;
        p.image = facts.picture;
        p.tiles = facts.tiles;
        p.layers = facts.layers;
        return p;
    };
    // A grid with the size filter. The current entry is the layout index minus one, and any value
    // outside the list selects the first entry.
    return std::make_unique<ChooserDialog>(ChooserText::tr("Choose Layout"), std::move(entries),
                                           QSize(LayoutPreviewWidth, LayoutPreviewHeight), ratio, true, true,
                                           g.layoutIndex - 1, maker, describer, parent);
}

std::unique_ptr<ChooserDialog> MakeTilesetChooser(const GameState& g, const FileLists& lists, double ratio,
                                                  QWidget* parent) {
    std::vector<ChooserEntry> entries = EntriesOf(lists.tilesets);
    const ChooserDialog::Describer describer = NameDescriber(entries);
    const std::vector<std::string> files = lists.tilesets.files;
    // As wide as the widest row of faces that the bundled sets have, and as high.
    const QSize row(TilesetFacesShown * 90, 112);
    auto maker = [files, ratio, row](int i) {
        const std::string& file = files[static_cast<size_t>(i)];
        ChooserPicture p;
        // A null face row, meaning the tileset or its picture could not be read, marks the entry
        // as unreadable and leaves its image null.
        const QImage faces = TilesetFaceRow(file, FacePictureOf(file), TilesetFacesShown, ratio);
        p.readable = !faces.isNull();
        if (p.readable) {
            // Every entry keeps the list's picture size: the faces at their size, at the left, the
            // rest left clear.
            p.image = QImage(row * ratio, QImage::Format_ARGB32_Premultiplied);
            p.image.fill(Qt::transparent);
            p.image.setDevicePixelRatio(ratio);
            QPainter painter(&p.image);
            painter.drawImage(QPointF(0, 0), faces);
        }
        return p;
    };
    return std::make_unique<ChooserDialog>(ChooserText::tr("Choose Tileset"), std::move(entries), row, ratio, false, false,
                                           IndexOfFile(lists.tilesets, g.tilesetPath), maker, describer, parent);
}

std::unique_ptr<ChooserDialog> MakeBackgroundChooser(const GameState& g, const FileLists& lists, double ratio,
                                                     QWidget* parent) {
    std::vector<ChooserEntry> entries = EntriesOf(lists.backgrounds);
    // The menu's "&None" as the last entry: the board on black.
    entries.push_back({ChooserText::tr("None"), cmd::NoBackground});
    const ChooserDialog::Describer describer = NameDescriber(entries);
    std::vector<std::string> files = lists.backgrounds.files;
    // An empty path stands for the "None" entry, so the files stay index for index with the
    // entries.
    files.emplace_back();
    const std::string tileset = g.tilesetPath, faces = g.tilesetImagePath;
    auto maker = [files, tileset, faces, ratio](int i) {
        ChooserPicture p;
        p.image = BackgroundPreview(files[static_cast<size_t>(i)], tileset, faces,
                                    QSize(BackgroundPreviewWidth, BackgroundPreviewHeight), ratio);
        p.readable = !p.image.isNull();
        return p;
    };
    // With no background set, the "None" entry, whose index equals the count of files, is current.
    int current = g.backgroundPath[0] == '\0' ? lists.backgrounds.Count() : IndexOfFile(lists.backgrounds, g.backgroundPath);
    return std::make_unique<ChooserDialog>(ChooserText::tr("Choose Background"), std::move(entries),
                                           QSize(BackgroundPreviewWidth, BackgroundPreviewHeight), ratio, true, false, current,
                                           maker, describer, parent);
}

namespace {

// The dialog (and its worker) is gone before the command runs: a new deal has the cores to itself.
void RunChosen(GameWindow& window, std::unique_ptr<ChooserDialog> dialog) {
    // The dialog runs modally here; the command is read before the dialog is destroyed.
    dialog->exec();
    const int command = dialog->ChosenCommand();
    // Destroying the dialog stops and joins its worker before the command runs.
    dialog.reset();
    // 0 means cancelled, or closed without choosing, so nothing runs.
    if (command != 0) window.OnCommand(command);
}

}  // namespace

void ChooseLayout(GameWindow& window) {
    // Records are loaded before the chooser is built, because the layout entries show each file's
    // record.
    const RecordBook& records = wiring::Records(window.State()).Load(window);
    auto dialog = MakeLayoutChooser(window.State(), window.Lists(), records, window.devicePixelRatioF(), &window);
    RunChosen(window, std::move(dialog));
}

void ChooseTileset(GameWindow& window) {
    auto dialog = MakeTilesetChooser(window.State(), window.Lists(), window.devicePixelRatioF(), &window);
    RunChosen(window, std::move(dialog));
}

void ChooseBackground(GameWindow& window) {
    auto dialog = MakeBackgroundChooser(window.State(), window.Lists(), window.devicePixelRatioF(), &window);
    RunChosen(window, std::move(dialog));
}

}  // namespace tarnwick
