// The wizard's pages and the start of the installer.
#include "wizard.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "file_read.h"
#include "install_actions.h"
#include "registry_store.h"
#include "setup_language.h"

// Resources of a static library are registered by name, outside any namespace.
static void InitSetupResources() { Q_INIT_RESOURCE(setup); }

namespace pakrun {

namespace {

// The icon comes from the program's own resources, which InitSetupResources registers in the
// WelcomePage constructor before that page's first SetupPage call.
constexpr const char* kIconResource = ":/pakrun/icon128.png";
// RunSetup shows this with the fixed caption "setup" when neither the translated nor the default
// strings file reads complete; it is English because no strings are loaded yet at that point.
constexpr const char* kStringsMissingText =
    "The setup strings file \"uninstall2.log\" is missing or incomplete, so nothing can be installed.";

// The substitution is registered once per process by the static initializer, so every page asks
// for the templates' family name and Qt falls back to the substitute family where that one is
// missing; DialogUnits measures this same font, so page sizes and control rectangles scale with
// it.
QFont PageFont()
{
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    (void)substituted;
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    return f;
}

// Object names carry the control ids of the page templates, e.g. id 1014 gives "control1014", so a
// control can be found by name from its id.
QString ControlName(int id) { return QStringLiteral("control%1").arg(id); }

// Sizes are in dialog units and become pixels through DialogUnits; setFixedSize keeps each page at
// its template size. Without closeButton the title bar has no close button, so only the page's own
// buttons leave it.
void SetupPage(QDialog* page, int templateId, int w, int h, bool closeButton)
{
    page->setObjectName(QStringLiteral("dialog%1").arg(templateId));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    page->setWindowFlags(flags);
    page->setFont(PageFont());
    page->setFixedSize(DialogUnits(0, 0, w, h).size());
    page->setWindowIcon(QIcon(QString::fromLatin1(kIconResource)));
}

// Plain text keeps strings from the strings file from being read as markup; word wrap with top
// alignment lets a long translation flow downward inside the fixed rectangle.
QLabel* AddText(QWidget* page, int id, QRect r, const QString& text)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(ControlName(id));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(r);
    return label;
}

QPushButton* AddButton(QWidget* page, int id, QRect r, const QString& text)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(ControlName(id));
    button->setGeometry(r);
    return button;
}

QGroupBox* AddGroup(QWidget* page, int id, QRect r, const QString& title)
{
    auto* box = new QGroupBox(title, page);
    box->setObjectName(ControlName(id));
    box->setGeometry(r);
    return box;
}

// The one-unit height can round to a single pixel or none (a 13 px line height gives 13 / 8 = 1),
// so adjusted adds a pixel to keep the line visible.
void AddEtchedLine(QWidget* page)
{
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(DialogUnits(8, 155, 274, 1).adjusted(0, 0, 0, 1));
}

// The row of Back, Next or Finish, and Cancel at the foot of a page.
struct ButtonRow {
    QPushButton* back;
    QPushButton* next;
    QPushButton* cancel;
};

// Back and Cancel take their labels from entries 18 and 20, while the Next text is passed in so
// ShortcutsPage can give its finish label; Next is the default button, so Enter presses it.
ButtonRow AddButtonRow(QWidget* page, const SetupStrings& s, int backId, int nextId, const QString& nextText)
{
    ButtonRow row;
    row.back = AddButton(page, backId, DialogUnits(123, 162, 50, 14), s.At(18));
    row.next = AddButton(page, nextId, DialogUnits(173, 162, 50, 14), nextText);
    row.cancel = AddButton(page, 2, DialogUnits(230, 162, 50, 14), s.At(20));
    row.next->setDefault(true);
    return row;
}

// exec blocks until Ok is pressed; with a null owner, as in RunSetup before any page exists, the
// box stands alone.
void ShowMessage(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

// The position is in pixels, not dialog units; a picture that failed to load leaves the page with
// its controls only.
void PaintPageImage(QWidget* page, const WizardState& state)
{
    if (state.pageImage.isNull()) return;
    QPainter p(page);
    p.drawImage(QPoint(20, 20), state.pageImage);
}

}  // namespace

QRect DialogUnits(int x, int y, int w, int h)
{
    // Dialog units follow the page font as on the desktop the templates were drawn for: a quarter of
    // the average width of the letters across, an eighth of the line height down.
    static const QSize base = [] {
        // Measured once, on the first call, and kept for the life of the process.
        const QFontMetrics fm(PageFont());
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        return QSize((fm.horizontalAdvance(letters) / 26 + 1) / 2, fm.height());
    }();
    // With that base, DialogUnits(8, 155, 274, 1) gives x 8 × 6 / 4 = 12, y 155 × 13 / 8 = 251,
    // width 274 × 6 / 4 = 411 and height 13 / 8 = 1; each value is rounded down on its own.
    return QRect(x * base.width() / 4, y * base.height() / 8, w * base.width() / 4, h * base.height() / 8);
}

// The bytes of a picture file, empty unless it is a regular file within the limit.
QByteArray PictureBytes(const QString& path)
{
    QByteArray bytes;
    // The read outcome is not checked here; empty bytes make QImage::fromData return a null image,
    // which LoadPicture and the painters test for.
    ReadRegularFile(path, kPictureFileLimit, bytes);
    return bytes;
}

QImage LoadPicture(const QString& path, qreal deviceRatio)
{
    // On a scaled screen the picture drawn at twice the resolution ("name@2x.png" beside it) is
    // shown at the same size, so it stays sharp; without it the ordinary picture is used.
    if (deviceRatio > 1.0) {
        const int slash = static_cast<int>(path.lastIndexOf(QLatin1Char('/')));
        const int dot = static_cast<int>(path.lastIndexOf(QLatin1Char('.')));
        QString dense = path;
        dense.insert(dot > slash + 1 ? dot : static_cast<int>(path.size()), QStringLiteral("@2x"));
        QImage image = QImage::fromData(PictureBytes(dense));
        if (!image.isNull()) {
            // A ratio of 2 makes a painter draw the image at half its pixel size, the same logical
            // size as the ordinary picture.
            image.setDevicePixelRatio(2.0);
            return image;
        }
    }
    return QImage::fromData(PictureBytes(path));
}

// Entries 36, 37 and 38 name the page picture, the progress picture and the welcome icon, resolved
// against the source directory; any that fail to load stay null and are not drawn.
void LoadPictures(WizardState& state)
{
    const QString dir = state.sourceDirectory + QLatin1Char('/');
    // Without an application object the ratio is 1, so no "@2x" file is tried.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    state.pageImage = LoadPicture(dir + FileOfEntry(state.strings.At(36)), ratio);
    state.progressImage = LoadPicture(dir + FileOfEntry(state.strings.At(37)), ratio);
    state.welcomeIcon = QPixmap::fromImage(LoadPicture(dir + FileOfEntry(state.strings.At(38)), ratio));
}

// ---- Welcome page -------------------------------------------------------------------------------

WelcomePage::WelcomePage(WizardContext ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // Must come before SetupPage, which reads the window icon from these resources.
    InitSetupResources();
    SetupPage(this, 102, 290, 183, false);
    WizardState& st = ctx_.state;
    const SetupStrings& s = st.strings;

    // The window menu's About item stands in the page's context menu.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* about = new QAction(texts::Own(s, kAboutMenuEntry, kAboutMenuText), this);
    about->setObjectName(QStringLiteral("command16"));
    connect(about, &QAction::triggered, this, [this] {
        AboutBox box(ctx_.state.strings, this);
        box.exec();
    });
    addActions({separator, about});
    setContextMenuPolicy(Qt::ActionsContextMenu);

    setWindowTitle(texts::WelcomeTitle(s));
    AddText(this, 1014, DialogUnits(125, 12, 161, 36), texts::WelcomeSentence(s));
    AddText(this, 1015, DialogUnits(101, 62, 183, 55), s.At(3));
    AddText(this, 1016, DialogUnits(102, 124, 183, 19), s.At(4));
    AddEtchedLine(this);
    ButtonRow row = AddButtonRow(this, s, 1000, 1002, s.At(19));
    // The welcome page is the first, so there is nothing to go back to.
    row.back->setEnabled(false);
    connect(row.next, &QPushButton::clicked, this, &WelcomePage::OnNext);
    connect(row.cancel, &QPushButton::clicked, this, &WelcomePage::reject);

    // The initial folder and destination are set before any page shows; DestinationPage::OnNext
    // composes them again from what the player entered.
    st.programFolder = s.At(16);
    st.destinationPath = ComposeDestination(st.baseDirectory, st.programFolder);
    LoadPictures(st);
}

void WelcomePage::reject() { done(kResultCancel); }

// The icon is drawn first, so the page image covers it where the two overlap.
void WelcomePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!ctx_.state.welcomeIcon.isNull()) p.drawPixmap(QPoint(140, 25), ctx_.state.welcomeIcon);
    if (!ctx_.state.pageImage.isNull()) p.drawImage(QPoint(20, 20), ctx_.state.pageImage);
}

// Pages nest: each Next runs the following page modally as a child. Back from it returns here with
// this page still open; any other result closes this page with that same result, which unwinds the
// whole chain of pages.
void WelcomePage::OnNext()
{
    DestinationPage page(ctx_, this);
    const int result = page.exec();
    if (result != kResultBack) done(result);
}

// ---- Destination page ---------------------------------------------------------------------------

DestinationPage::DestinationPage(WizardContext ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // Closing the window goes through reject, so it gives kResultCancel like the Cancel button.
    SetupPage(this, 131, 290, 183, true);
    const SetupStrings& s = ctx_.state.strings;
    setWindowTitle(s.At(34));
    AddText(this, 1017, DialogUnits(97, 7, 183, 11), texts::DestinationWhere(s));
    AddText(this, 1018, DialogUnits(97, 21, 183, 16), texts::DestinationBrowse(s));
    AddText(this, 1019, DialogUnits(97, 43, 183, 16), texts::DestinationFolder(s));
    AddGroup(this, 1020, DialogUnits(97, 63, 183, 29), s.At(14));
    folder_ = new QLineEdit(this);
    folder_->setObjectName(ControlName(1006));
    folder_->setGeometry(DialogUnits(103, 74, 170, 12));
    folder_->setMaxLength(513);
    AddGroup(this, 1021, DialogUnits(97, 97, 183, 46), s.At(15));
    destination_ = new QLineEdit(this);
    destination_->setObjectName(ControlName(1005));
    destination_->setGeometry(DialogUnits(103, 109, 170, 12));
    // Read-only: the shown destination only changes through Recompute.
    destination_->setReadOnly(true);
    QPushButton* browse = AddButton(this, 1000, DialogUnits(165, 126, 50, 14), texts::BrowseButton(s));
    AddEtchedLine(this);
    ButtonRow row = AddButtonRow(this, s, 1012, 1, s.At(19));

    connect(folder_, &QLineEdit::textChanged, this, &DestinationPage::Recompute);
    connect(browse, &QPushButton::clicked, this, &DestinationPage::OnBrowse);
    connect(row.back, &QPushButton::clicked, this, [this] { done(kResultBack); });
    connect(row.next, &QPushButton::clicked, this, &DestinationPage::OnNext);
    connect(row.cancel, &QPushButton::clicked, this, &DestinationPage::reject);

    // In this order: the folder's change computes a destination, which the initial text then replaces.
    folder_->setText(s.At(16));
    destination_->setText(s.At(17));
}

void DestinationPage::reject() { done(kResultCancel); }

void DestinationPage::paintEvent(QPaintEvent*) { PaintPageImage(this, ctx_.state); }

// Uses the stored base directory, so a folder picked through Browse shows up on the next keystroke
// as well.
void DestinationPage::Recompute()
{
    destination_->setText(ComposeDestination(ctx_.state.baseDirectory, folder_->text()));
}

void DestinationPage::OnBrowse()
{
    // A cancelled chooser returns an empty text and leaves the base directory as it was; the field
    // is recomputed either way.
    const QString chosen = ctx_.platform.ChooseFolder(this, texts::Own(ctx_.state.strings, kBrowseTitleEntry, kBrowseTitle));
    if (!chosen.isEmpty()) ctx_.state.baseDirectory = chosen;
    Recompute();
}

void DestinationPage::OnNext()
{
    WizardState& st = ctx_.state;
    st.programFolder = folder_->text();
    // The destination is always the folder made below, whatever text the field first showed.
    st.destinationPath = ComposeDestination(st.baseDirectory, st.programFolder);
    const QFileInfo base(st.baseDirectory);
    // An empty base directory, a missing one, or one that cannot be entered stops here with the
    // directory as the caption, and the page stays open.
    if (st.baseDirectory.isEmpty() || !base.isDir() || !base.isExecutable()) {
        ShowMessage(this, st.baseDirectory, texts::Own(st.strings, kNoDirectoryEntry, kNoDirectoryText));
        return;
    }
    // A name with separators or ".." would put the program folder outside the chosen directory.
    if (!IsSingleName(st.programFolder)) {
        ShowMessage(this, st.strings.At(0), texts::Own(st.strings, kBadFolderEntry, kBadFolderText));
        return;
    }
    // The mkdir result is not checked: a folder that already exists is used as it is.
    QDir(st.baseDirectory).mkdir(st.programFolder);

    ShortcutsPage page(ctx_, this);
    const int result = page.exec();
    if (result != kResultBack) done(result);
}

// ---- Shortcuts page -----------------------------------------------------------------------------

ShortcutsPage::ShortcutsPage(WizardContext ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    SetupPage(this, 132, 290, 183, true);
    const SetupStrings& s = ctx_.state.strings;
    setWindowTitle(s.At(35));
    AddText(this, 1022, DialogUnits(97, 21, 183, 16), texts::ShortcutsIntro(s));
    AddGroup(this, 1023, DialogUnits(97, 58, 189, 43), s.At(23));
    startMenu_ = new QCheckBox(texts::StartMenuBox(s), this);
    startMenu_->setObjectName(ControlName(1009));
    // Grows the box by 2 px above and below its template rectangle.
    startMenu_->setGeometry(DialogUnits(102, 70, 176, 9).adjusted(0, -2, 0, 2));
    desktop_ = new QCheckBox(texts::DesktopBox(s), this);
    desktop_->setObjectName(ControlName(1010));
    desktop_->setGeometry(DialogUnits(102, 85, 182, 13));
    AddText(this, 1024, DialogUnits(97, 112, 183, 29), texts::FinishNote(s));
    AddEtchedLine(this);
    ButtonRow row = AddButtonRow(this, s, 1012, 1, s.At(32));
    // Both shortcuts are offered by default.
    startMenu_->setChecked(true);
    desktop_->setChecked(true);

    connect(row.back, &QPushButton::clicked, this, [this] { done(kResultBack); });
    connect(row.next, &QPushButton::clicked, this, &ShortcutsPage::OnFinish);
    connect(row.cancel, &QPushButton::clicked, this, &ShortcutsPage::reject);
}

// Cancelling here, after DestinationPage::OnNext has made the program folder, first hands the
// state to AbandonInstall; the earlier pages' reject skips that step.
void ShortcutsPage::reject()
{
    AbandonInstall(ctx_.state, ctx_.platform);
    done(kResultCancel);
}

void ShortcutsPage::paintEvent(QPaintEvent*) { PaintPageImage(this, ctx_.state); }

void ShortcutsPage::OnFinish()
{
    WizardState& st = ctx_.state;
    st.addToStartMenu = startMenu_->isChecked();
    st.addDesktopShortcut = desktop_->isChecked();
    // The package's file count sets the range of the progress page's overall bar.
    st.sourceFileCount = static_cast<int>(PackageFiles(st.sourceDirectory).size());
    ProgressPage page(ctx_, this);
    page.exec();
    // Ends with kResultDone whatever the progress page returned, so every page before this one
    // closes too.
    done(kResultDone);
}

// ---- Progress page ------------------------------------------------------------------------------

ProgressPage::ProgressPage(WizardContext ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    SetupPage(this, 130, 291, 206, false);
    setWindowTitle(ctx_.state.strings.At(0));
    fileBar_ = new QProgressBar(this);
    fileBar_->setObjectName(ControlName(1004));
    fileBar_->setGeometry(DialogUnits(44, 170, 207, 6));
    fileBar_->setTextVisible(false);
    fileBar_->setRange(0, 3);
    fileBar_->setValue(0);
    overallBar_ = new QProgressBar(this);
    overallBar_->setObjectName(ControlName(1003));
    overallBar_->setGeometry(DialogUnits(44, 183, 207, 13));
    overallBar_->setTextVisible(false);
    // A count of zero gives the range 0 to 0.
    overallBar_->setRange(0, ctx_.state.sourceFileCount);
    overallBar_->setValue(0);

    // A hidden default button: pressing Enter starts the install through the same guarded slot as
    // the timer; the hidden Cancel button has no connection.
    QPushButton* install = AddButton(this, 1000, QRect(), QStringLiteral("Install"));
    install->setDefault(true);
    install->hide();
    QPushButton* cancel = AddButton(this, 2, QRect(), QStringLiteral("Cancel"));
    cancel->hide();
    connect(install, &QPushButton::clicked, this, &ProgressPage::InstallOnce);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("timer2"));
    // The 100 ms delay lets the page appear before RunInstall, which runs inside the slot, takes
    // over.
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] {
        timer_->stop();
        InstallOnce();
    });
    timer_->start();
}

void ProgressPage::paintEvent(QPaintEvent*)
{
    if (ctx_.state.progressImage.isNull()) return;
    QPainter p(this);
    p.drawImage(QPoint(10, 10), ctx_.state.progressImage);
}

void ProgressPage::InstallOnce()
{
    // Whichever comes first, the timer or the Install button, runs the install; any later call
    // returns here.
    if (started_) return;
    started_ = true;
    timer_->stop();
    RunInstall(ctx_.state, ctx_.platform, {fileBar_, overallBar_});
    // The page closes once RunInstall returns, whatever the outcome.
    done(kResultDone);
}

// ---- About box ----------------------------------------------------------------------------------

AboutBox::AboutBox(const SetupStrings& strings, QWidget* parent) : QDialog(parent)
{
    SetupPage(this, 100, 217, 55, true);
    setWindowTitle(texts::Own(strings, kAboutTitleEntry, kAboutTitle));
    auto* icon = new QLabel(this);
    // The resource icon scaled to 32 × 32 pixels.
    icon->setPixmap(QIcon(QString::fromLatin1(kIconResource)).pixmap(32, 32));
    icon->setGeometry(DialogUnits(11, 17, 21, 20));
    AddText(this, 1001, DialogUnits(40, 10, 119, 8), QStringLiteral("Pakrun Version 1.0"));
    QPushButton* ok = AddButton(this, 1, DialogUnits(178, 7, 32, 14), texts::Own(strings, kAboutOkEntry, kAboutOk));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// ---- The program --------------------------------------------------------------------------------

int RunSetup(SetupPlatform& platform)
{
    WizardState state;
    // Package files are looked for in the current directory, not in the program's own folder.
    state.sourceDirectory = QDir::currentPath();
    state.baseDirectory = ReadProgramFilesDir(RegistryStore());
    const QString source = state.sourceDirectory + QLatin1Char('/');
    // The strings file of the desktop's language where there is a complete one, else the English file.
    const QString language = ChooseSetupLanguage(QLocale::system().uiLanguages(), SetupLanguagesIn(source));
    // A translation counts only when a language was chosen and its file reads completely;
    // otherwise the default strings file must be complete, or setup stops.
    const bool translated = !language.isEmpty() && ReadSetupStrings(source + StringsFileFor(language), state.strings) &&
                            SetupStringsComplete(state.strings);
    if (!translated &&
        (!ReadSetupStrings(source + QLatin1String(kStringsFileName), state.strings) || !SetupStringsComplete(state.strings))) {
        ShowMessage(nullptr, QStringLiteral("setup"), QString::fromLatin1(kStringsMissingText));
        return 1;
    }
    // Qt's own texts (the buttons of message boxes, the folder browser) in the same language.
    if (translated) {
        // Parented to the application so it lives as long as the program; deleted at once when Qt
        // has no texts for that language.
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    // Checked after the strings are loaded, so this message appears in the chosen language.
    if (!QFileInfo::exists(source + QLatin1String(kManifestName))) {
        ShowMessage(nullptr, state.strings.At(0), texts::Own(state.strings, kManifestMissingEntry, kManifestMissingText));
        return 1;
    }
    WelcomePage welcome({state, platform});
    // The wizard's result is not used: both a cancelled and a finished run exit with 0.
    welcome.exec();
    return 0;
}

}  // namespace pakrun
