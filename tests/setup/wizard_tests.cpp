// The pages driven as a player would, and the whole installation in a temporary home.
#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

#include <memory>

#include <gtest/gtest.h>

#include "install_actions.h"
#include "registry_store.h"
#include "setup_fixture.h"
#include "uninstall/uninstall_core.h"
#include "wizard.h"

namespace pakrun {
namespace {

using testing::FilesIn;
using testing::ModalDriver;
using testing::ReadAll;
using testing::WriteFile;

// Controls are found by the object name "control" followed by the number; an ASSERT failure here
// ends only this helper.
void Click(QWidget* page, int control)
{
    auto* button = page->findChild<QPushButton*>(QStringLiteral("control%1").arg(control));
    ASSERT_NE(button, nullptr) << page->objectName().toStdString() << " " << control;
    button->click();
}

QLineEdit* Field(QWidget* page, int control) { return page->findChild<QLineEdit*>(QStringLiteral("control%1").arg(control)); }

void SetBox(QWidget* page, int control, bool on)
{
    auto* box = page->findChild<QCheckBox*>(QStringLiteral("control%1").arg(control));
    ASSERT_NE(box, nullptr);
    box->setChecked(on);
}

// Clears the folder field and types `text` key by key.
void TypeFolder(QWidget* page, const QString& text)
{
    // The field is cleared by select-all and Delete, and then each character is sent as a key
    // event, so the page reacts to every keystroke as it would to a player typing.
    QLineEdit* field = Field(page, 1006);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

QStringList LogLines(const QString& path)
{
    // Splitting a file that ends in a newline leaves one empty last item; "a\nb\n" gives ["a",
    // "b", ""] and then ["a", "b"], and an empty file gives [].
    QStringList lines = QString::fromUtf8(ReadAll(path)).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

class Wizard : public testing::SetupTest {
protected:
    // Runs the program from the package folder while `driver` works the pages.
    int Run(ModalDriver& driver)
    {
        // RunSetup finds the package through the current folder; the saved folder is restored
        // afterwards, so later paths and tests are not affected.
        QDir::setCurrent(package);
        // The driver is started before RunSetup, which does not return until the pages have
        // closed.
        driver.Start();
        const int code = RunSetup(platform);
        QDir::setCurrent(savedCwd);
        // Finished is false when a page the driver expected never appeared; Seen lists the pages
        // that did, in order.
        EXPECT_TRUE(driver.Finished()) << "pages seen: " << driver.Seen().join(' ').toStdString();
        return code;
    }

    // Welcome, Next; destination, Next; shortcuts with the two boxes, Finish.
    void Install(bool startMenu, bool desktop)
    {
        ModalDriver driver;
        // Pages are matched by object name: dialog102 is the welcome page, dialog131 the
        // destination page and dialog132 the shortcuts page; on the welcome page 1002 is Next, and
        // on the other two 1 is Next or Finish.
        driver.Then("dialog102", [](QWidget* w) { Click(w, 1002); })
            .Then("dialog131", [](QWidget* w) { Click(w, 1); })
            .Then("dialog132", [=](QWidget* w) {
                // Box 1009 adds the applications-menu group and box 1010 the desktop link, as the
                // expected files in WholeInstall show.
                SetBox(w, 1009, startMenu);
                SetBox(w, 1010, desktop);
                Click(w, 1);
            });
        EXPECT_EQ(Run(driver), 0);
    }

    QString Apps() const { return data + "/applications"; }
    QString Desktop() const { return home + "/Desktop"; }

    // What the package leaves in its folder after the installer's files are gone.
    void ExpectOnlyUserFilesLeft()
    {
        // The running installer stays for its removal script; the user's file and folder are untouched.
        EXPECT_EQ(FilesIn(package), QStringList({"notes.txt", "setup"}));
        EXPECT_EQ(ReadAll(package + "/notes.txt"), "the user's own notes");
        EXPECT_EQ(ReadAll(package + "/sub/keep.txt"), "kept");
    }

    void ExpectUntouched()
    {
        // Untouched means that every shipped file plus the user's notes.txt is still in the
        // package folder.
        QStringList all = PackageNames();
        all << "notes.txt";
        all.sort();
        EXPECT_EQ(FilesIn(package), all);
        // The remaining checks: no log was written, no program was started, no removal script was
        // made, and no uninstall key was stored.
        EXPECT_FALSE(QFileInfo::exists(Destination() + "/uninst.log"));
        EXPECT_TRUE(platform.programs.empty());
        EXPECT_TRUE(platform.scripts.isEmpty());
        EXPECT_TRUE(RegistryStore().SubKeys(QLatin1String(kUninstallKey)).isEmpty());
    }
};

TEST_F(Wizard, PagesShowTheirTexts)
{
    ModalDriver driver;
    QMap<QString, QString> seen;
    // A missing label is recorded as an empty text, so the failure shows up as a mismatch and not
    // as a crash.
    auto text = [&](QWidget* w, int id) {
        auto* label = w->findChild<QLabel*>(QStringLiteral("control%1").arg(id));
        seen[QString::number(id)] = label ? label->text() : QString();
    };
    driver.Then("dialog102", [&](QWidget* w) {
              seen["title102"] = w->windowTitle();
              text(w, 1014);
              // Control 1000 on the welcome page is Back, which must be disabled on the first
              // page.
              seen["back enabled"] = w->findChild<QPushButton*>("control1000")->isEnabled() ? "yes" : "no";
              Click(w, 1002);
          })
        .Then("dialog131", [&](QWidget* w) {
            seen["title131"] = w->windowTitle();
            text(w, 1017);
            seen["folder"] = Field(w, 1006)->text();
            seen["destination"] = Field(w, 1005)->text();
            seen["browse"] = w->findChild<QPushButton*>("control1000")->text();
            Click(w, 1);
        })
        .Then("dialog132", [&](QWidget* w) {
            seen["title132"] = w->windowTitle();
            text(w, 1022);
            seen["boxes"] = w->findChild<QCheckBox*>("control1009")->isChecked() && w->findChild<QCheckBox*>("control1010")->isChecked() ? "checked" : "not";
            // Control 2 is Cancel; this test reads texts only, so nothing is installed.
            Click(w, 2);
        });
    Run(driver);
    EXPECT_EQ(seen["title102"], "Install Tarnwick");
    EXPECT_EQ(seen["1014"], "This program will install Tarnwick 1.0 on your computer.");
    EXPECT_EQ(seen["back enabled"], "no");
    EXPECT_EQ(seen["title131"], "Destination folder");
    EXPECT_EQ(seen["1017"], "Please specify where to install Tarnwick");
    EXPECT_EQ(seen["folder"], "Tarnwick");
    EXPECT_EQ(seen["destination"], "~/.local/opt/Tarnwick");  // entry 17 replaces the computed text at first
    EXPECT_EQ(seen["browse"], "Browse...");
    EXPECT_EQ(seen["title132"], "Desktop Shortcut and Menu Options");
    EXPECT_EQ(seen["1022"], "These options add a Tarnwick group to your applications menu and a shortcut on the desktop.");
    // Both shortcut boxes start checked.
    EXPECT_EQ(seen["boxes"], "checked");
}

TEST_F(Wizard, TheWelcomePagesMenuShowsTheAboutBox)
{
    QString about;
    ModalDriver driver;
    driver.Then("dialog102", [](QWidget* w) {
              // The welcome page's menu item is the action named "command16"; triggering it opens
              // dialog100, the about box, which is closed with 1 before the welcome page is
              // cancelled.
              QAction* item = w->findChild<QAction*>("command16");
              ASSERT_NE(item, nullptr);
              EXPECT_EQ(item->text(), "&About Pakrun...");
              item->trigger();
          })
        .Then("dialog100", [&](QWidget* w) {
            about = w->findChild<QLabel*>("control1001")->text();
            Click(w, 1);
        })
        .Then("dialog102", [](QWidget* w) { Click(w, 2); });
    Run(driver);
    EXPECT_EQ(about, "Pakrun Version 1.0");
    ExpectUntouched();
}

// Without a mouse: Enter takes the default button of the about box, the welcome page and the
// destination page (typed in its folder field), and Escape cancels the shortcuts page.
TEST_F(Wizard, TheKeysAloneGoThroughThePages)
{
    const auto key = [](int k) {
        // Each step sends its key to the focused widget, or to the page itself when nothing has
        // focus, as a keyboard-only player would.
        return [k](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key(k)); };
    };
    ModalDriver driver;
    driver.Then("dialog102", [](QWidget* w) { w->findChild<QAction*>("command16")->trigger(); })
        .Then("dialog100", key(Qt::Key_Return))
        .Then("dialog102", key(Qt::Key_Return))
        .Then("dialog131", [](QWidget* w) { QTest::keyClick(Field(w, 1006), Qt::Key_Return); })
        .Then("dialog132", key(Qt::Key_Escape));
    // Escape on the shortcuts page ends with the package's files gone from the package folder and
    // the game not started.
    EXPECT_EQ(Run(driver), 0);
    ExpectOnlyUserFilesLeft();
    EXPECT_TRUE(platform.programs.empty());
}

TEST_F(Wizard, FolderFieldRecomputesTheDestinationOnEachKeystrokeAndBrowse)
{
    WizardState state;
    ASSERT_TRUE(ReadSetupStrings(package + "/uninstall2.log", state.strings));
    state.baseDirectory = "/home/ann/opt";
    // The page is built directly on the state, so the recomputation can be checked with no driver.
    DestinationPage page({state, platform});
    // The fields are named by the titles of their groups, for a screen reader.
    EXPECT_EQ(Field(&page, 1006)->accessibleName(), state.strings.At(14));
    EXPECT_EQ(Field(&page, 1005)->accessibleName(), state.strings.At(15));
    EXPECT_FALSE(state.strings.At(14).isEmpty());
    // The folder starts as "Tarnwick", so one typed "X" gives base + "/" + "TarnwickX".
    QTest::keyClicks(Field(&page, 1006), "X");
    EXPECT_EQ(Field(&page, 1005)->text(), "/home/ann/opt/TarnwickX");
    // An empty folder leaves the base with one trailing separator, as ComposeDestination does.
    TypeFolder(&page, "");
    EXPECT_EQ(Field(&page, 1005)->text(), "/home/ann/opt/");
    TypeFolder(&page, "Games");
    EXPECT_EQ(Field(&page, 1005)->text(), "/home/ann/opt/Games");

    // Browse to a base with a trailing separator, then cancel a second Browse: the base stays.
    platform.chosenFolder = "/srv/";
    // The fake platform answers the folder chooser with chosenFolder and records its title;
    // "/srv/" with "Games" gives "/srv/Games" and no doubled separator.
    Click(&page, 1000);
    EXPECT_EQ(platform.lastChooserTitle, "Select a Starting Directory");
    EXPECT_EQ(state.baseDirectory, "/srv/");
    EXPECT_EQ(Field(&page, 1005)->text(), "/srv/Games");
    // An empty chosenFolder stands for a cancelled chooser, which must leave the base and the
    // destination as they were.
    platform.chosenFolder.clear();
    Click(&page, 1000);
    EXPECT_EQ(state.baseDirectory, "/srv/");
    EXPECT_EQ(Field(&page, 1005)->text(), "/srv/Games");
}

struct InstallCase {
    bool startMenu, desktop;
};

class WholeInstall : public Wizard, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(WholeInstall, MovesThePackageLogsLinksRegistersAndStartsTheGame)
{
    const InstallCase c = GetParam();
    QMap<QString, QByteArray> before;
    // The contents are taken before the install, because the files are moved out of the package
    // folder.
    for (const QString& name : PackageNames()) before[name] = ReadAll(package + "/" + name);
    Install(c.startMenu, c.desktop);
    const QString dest = Destination();

    // Only the package's files moved, with their contents; "~" was never taken literally.
    QStringList installed = PackageNames() << "uninst.log" << "uninst.sums";
    installed.sort();
    // The destination holds exactly the package's files and the two records, so nothing extra,
    // such as notes.txt or sub, was moved.
    EXPECT_EQ(FilesIn(dest), installed);
    for (const QString& name : PackageNames()) EXPECT_EQ(ReadAll(dest + "/" + name), before[name]) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dest + "/tarnwick").isExecutable());
    EXPECT_FALSE(QFileInfo::exists(dest + "/notes.txt"));
    EXPECT_FALSE(QFileInfo::exists(dest + "/sub"));
    // The destination field shows "~/.local/opt/Tarnwick"; had "~" been taken literally, a "~"
    // folder would appear in the package folder, which is the current folder during the run.
    EXPECT_FALSE(QFileInfo::exists(package + "/~"));
    ExpectOnlyUserFilesLeft();

    // Log order: the moved files in package order, then the menu link, the uninstall link and the
    // menu group, then the desktop link, and the destination folder last.
    QStringList expected;
    for (const QString& name : PackageNames()) expected << dest + "/" + name;
    const QString group = Apps() + "/Tarnwick";
    if (c.startMenu) expected << group + "/Tarnwick.desktop" << group + "/Uninstall.desktop" << group + "/Tarnwick";
    if (c.desktop) expected << Desktop() + "/Tarnwick.desktop";
    expected << dest;
    EXPECT_EQ(LogLines(dest + "/uninst.log"), expected);
    // Each moved file's size and SHA-256 as installed, for the uninstaller to compare.
    QStringList sums;
    // Each line is the size, the SHA-256 in hex and the path; a 20-byte file gives "20 " + 64 hex
    // digits + " " + dest + "/" + name.
    for (const QString& name : PackageNames()) {
        sums << QString::number(before[name].size()) + " " +
                    QCryptographicHash::hash(before[name], QCryptographicHash::Sha256).toHex() + " " + dest + "/" + name;
    }
    EXPECT_EQ(LogLines(dest + "/uninst.sums"), sums);
    // The log uses bare line feeds only.
    EXPECT_FALSE(ReadAll(dest + "/uninst.log").contains('\r'));

    // The menu group and the desktop link exist exactly when their boxes were checked.
    EXPECT_EQ(QFileInfo::exists(group), c.startMenu);
    EXPECT_EQ(QFileInfo::exists(Desktop() + "/Tarnwick.desktop"), c.desktop);
    if (c.startMenu) {
        EXPECT_EQ(ReadAll(group + "/Tarnwick.desktop"),
                  ("[Desktop Entry]\nType=Application\nName=Tarnwick\nComment=Tarnwick\nExec=\"" + dest + "/tarnwick\"\nPath=" + dest +
                   "\nTerminal=false\n").toUtf8());
        EXPECT_EQ(ReadAll(group + "/Uninstall.desktop"),
                  ("[Desktop Entry]\nType=Application\nName=Uninstall\nComment=Uninstall Tarnwick\nExec=\"" + dest + "/uninstall\"\nPath=" +
                   dest + "\nTerminal=false\n").toUtf8());
    }
    if (c.desktop) {
        EXPECT_EQ(ReadAll(Desktop() + "/Tarnwick.desktop"),
                  ("[Desktop Entry]\nType=Application\nName=Tarnwick\nComment=Tarnwick\nExec=\"" + dest + "/tarnwick\"\nPath=" + dest +
                   "\nTerminal=false\n").toUtf8());
        // The desktop link must also be executable, which some desktops require before they will
        // launch it.
        EXPECT_TRUE(QFileInfo(Desktop() + "/Tarnwick.desktop").isExecutable());
    }

    // The uninstall entry in the registry store's file.
    QSettings reg(registry + "/registry.ini", QSettings::IniFormat);
    // QSettings in INI form stores the key's backslashes as slashes in the group path.
    reg.beginGroup("HKEY_LOCAL_MACHINE/Software/Microsoft/Windows/CurrentVersion/Uninstall/Tarnwick");
    EXPECT_EQ(reg.value("@").toString(), "DEFAULT_VALUE");
    EXPECT_EQ(reg.value("DisplayName").toString(), "Tarnwick");
    EXPECT_EQ(reg.value("UninstallString").toString(), dest + "/uninstall");

    // Each started program is recorded as its path and its working folder; the game must be
    // started exactly once, from the destination.
    ASSERT_EQ(platform.programs.size(), 1u);
    EXPECT_EQ(platform.programs[0].first, dest + "/tarnwick");
    EXPECT_EQ(platform.programs[0].second, dest);

    // One removal script is handed over, in the temporary folder and named "DelUS-", and its text
    // is exactly SelfRemovalScriptText for the running installer and that script.
    ASSERT_EQ(platform.scripts.size(), 1);
    const QString script = platform.scripts[0];
    EXPECT_EQ(QFileInfo(script).absolutePath(), tmp);
    EXPECT_TRUE(QFileInfo(script).fileName().startsWith("DelUS-"));
    EXPECT_EQ(ReadAll(script), SelfRemovalScriptText(package + "/setup", script).toUtf8());
    // The script deletes the installer, tries to remove the package folder without complaint, and
    // deletes itself as its last line.
    EXPECT_TRUE(ReadAll(script).contains(("rm -f -- '" + package + "/setup'\n").toUtf8()));
    EXPECT_TRUE(ReadAll(script).contains(("rmdir -- '" + package + "' 2>/dev/null\n").toUtf8()));
    EXPECT_TRUE(ReadAll(script).endsWith(("rm -f -- '" + script + "'\n").toUtf8()));
}

INSTANTIATE_TEST_SUITE_P(Boxes, WholeInstall,
                         ::testing::Values(InstallCase{true, true}, InstallCase{false, true}, InstallCase{false, false}),
                         [](const auto& info) {
                             // The test names are built from letters only, such as
                             // "NoMenuDesktop", which gtest accepts as parameter names.
                             return std::string(info.param.startMenu ? "Menu" : "NoMenu") + (info.param.desktop ? "Desktop" : "NoDesktop");
                         });

TEST_F(Wizard, ASecondInstallAppendsToTheLogAndOverwrites)
{
    // A second install into the same destination appends to the log rather than starting a new
    // one; its lines repeat the first, files are overwritten, and the game starts again.
    Install(false, true);
    const QStringList first = LogLines(Destination() + "/uninst.log");
    QDir(package).removeRecursively();
    MakePackage(package);
    // Only the program's contents differ from the first package, so the check below can see the
    // old file was replaced.
    WriteFile(package + "/tarnwick", "a newer tarnwick");
    Install(false, true);
    EXPECT_EQ(LogLines(Destination() + "/uninst.log"), first + first);
    EXPECT_EQ(ReadAll(Destination() + "/tarnwick"), "a newer tarnwick");
    EXPECT_EQ(platform.programs.size(), 2u);
}

TEST_F(Wizard, CancelOnTheFirstTwoPagesTouchesNothing)
{
    for (int page : {102, 131}) {
        ModalDriver driver;
        // On the welcome page, Cancel (2) runs the first case; the second case clicks Next (1002)
        // and then cancels on the destination page.
        driver.Then("dialog102", [page](QWidget* w) { Click(w, page == 102 ? 2 : 1002); });
        if (page == 131) driver.Then("dialog131", [](QWidget* w) { Click(w, 2); });
        EXPECT_EQ(Run(driver), 0);
        ExpectUntouched();
        // The destination folder is made only by Next on the destination page, so cancelling
        // before it leaves no folder.
        EXPECT_FALSE(QFileInfo::exists(Destination()));
    }
}

TEST_F(Wizard, CancelOrCloseOnTheShortcutsPageRemovesOnlyThePackagesFiles)
{
    for (bool closeButton : {false, true}) {
        // The package is rebuilt and the recorded scripts are cleared, so each pass is checked on
        // its own.
        QDir(package).removeRecursively();
        MakePackage(package);
        platform.scripts.clear();
        ModalDriver driver;
        driver.Then("dialog102", [](QWidget* w) { Click(w, 1002); })
            .Then("dialog131", [](QWidget* w) { Click(w, 1); })
            .Then("dialog132", [closeButton](QWidget* w) {
                // The window's own close is checked as well as Cancel; both must end the same way.
                if (closeButton) w->close();
                else Click(w, 2);
            });
        EXPECT_EQ(Run(driver), 0);
        ExpectOnlyUserFilesLeft();
        // One removal script is still made, because the installer has already removed its own
        // files.
        EXPECT_EQ(platform.scripts.size(), 1);
        EXPECT_TRUE(platform.programs.empty());
        EXPECT_TRUE(QFileInfo(Destination()).isDir());  // made by Next, left as it is
        EXPECT_TRUE(FilesIn(Destination()).isEmpty());
    }
}

TEST_F(Wizard, NextWithoutABaseDirectorySaysSoAndStays)
{
    // An empty programs folder in the registry leaves no base directory.
    RegistryStore().SetValue(QLatin1String(kCurrentVersionKey), "programfilesdir", "");
    QString text, caption;
    ModalDriver driver;
    driver.Then("dialog102", [](QWidget* w) { Click(w, 1002); })
        .Then("dialog131", [](QWidget* w) { Click(w, 1); })
        .Then("QMessageBox", [&](QWidget* w) {
            text = static_cast<QMessageBox*>(w)->text();
            caption = w->windowTitle();
            static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
        })
        .Then("dialog131", [](QWidget* w) { Click(w, 2); });
    Run(driver);
    EXPECT_EQ(text, "Directory doesn't exist!");
    EXPECT_EQ(caption, "");
    ExpectUntouched();
}

TEST_F(Wizard, AFolderNameThatLeavesTheBaseIsRefused)
{
    // Each name would leave the base folder or resolve to the base itself: a parent step, a slash,
    // "..", "." or nothing at all.
    for (const QString name : {"../escape", "a/b", "..", ".", ""}) {
        QString text;
        ModalDriver driver;
        driver.Then("dialog102", [](QWidget* w) { Click(w, 1002); })
            .Then("dialog131", [name](QWidget* w) {
                TypeFolder(w, name);
                Click(w, 1);
            })
            .Then("QMessageBox", [&](QWidget* w) {
                text = static_cast<QMessageBox*>(w)->text();
                static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
            })
            .Then("dialog131", [](QWidget* w) { Click(w, 2); });
        Run(driver);
        EXPECT_EQ(text, QString::fromLatin1(kBadFolderText)) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(home + "/.local/escape"));
        // Nothing may be created under the programs folder or beside it.
        EXPECT_EQ(QDir(ProgramsDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList()) << name.toStdString();
        ExpectUntouched();
    }
}

TEST_F(Wizard, BackReturnsToTheSamePageAndAFreshDestinationPage)
{
    QStringList folders;
    ModalDriver driver;
    driver.Then("dialog102", [](QWidget* w) { Click(w, 1002); })
        .Then("dialog131", [](QWidget* w) {
            TypeFolder(w, "Other");
            Click(w, 1);
        })
        .Then("dialog132", [](QWidget* w) { Click(w, 1012); })
        .Then("dialog131", [&](QWidget* w) {
            folders << Field(w, 1006)->text();
            Click(w, 1012);
        })
        .Then("dialog102", [](QWidget* w) { Click(w, 1002); })
        .Then("dialog131", [&](QWidget* w) {
            folders << Field(w, 1006)->text() << Field(w, 1005)->text();
            Click(w, 2);
        });
    Run(driver);
    // Back from the shortcuts page returns to the same destination page, still holding "Other";
    // going back to the welcome page and then Next gives a new page with the default folder and
    // the text of entry 17.
    EXPECT_EQ(folders, QStringList({"Other", "Tarnwick", "~/.local/opt/Tarnwick"}));
    ExpectUntouched();
}

TEST_F(Wizard, TheProgressPageInstallsOnceAndAdvancesItsBars)
{
    WizardState state;
    ASSERT_TRUE(ReadSetupStrings(package + "/uninstall2.log", state.strings));
    state.sourceDirectory = package;
    state.destinationPath = Destination();
    // The folder is made here because Next on the destination page, which would make it, is not
    // run.
    QDir().mkpath(Destination());
    state.sourceFileCount = static_cast<int>(PackageFiles(package).size());
    ProgressPage page({state, platform});
    EXPECT_EQ(page.windowTitle(), "Tarnwick");
    int overallMax = -1, overallValue = -1, fileValue = -1;
    // The hidden Install button pressed twice before the timer: still one installation.
    QTimer::singleShot(0, &page, [&] {
        Click(&page, 1000);
        Click(&page, 1000);
    });
    // The bars are read when the dialog finishes, so their final values are the ones checked.
    QObject::connect(&page, &QDialog::finished, [&] {
        overallMax = page.findChild<QProgressBar*>("control1003")->maximum();
        overallValue = page.findChild<QProgressBar*>("control1003")->value();
        fileValue = page.findChild<QProgressBar*>("control1004")->value();
    });
    EXPECT_EQ(page.exec(), kResultDone);
    // Waiting past the timer shows that a second click did not queue a second install or a second
    // start.
    QTest::qWait(250);  // the 100 ms timer would have fired by now
    EXPECT_EQ(platform.programs.size(), 1u);
    EXPECT_EQ(overallMax, 8);
    EXPECT_EQ(overallValue, 8);
    EXPECT_EQ(fileValue, 3);
}

TEST_F(Wizard, InstallingIntoThePackagesOwnFolderLosesNothing)
{
    WizardState state;
    ASSERT_TRUE(ReadSetupStrings(package + "/uninstall2.log", state.strings));
    state.sourceDirectory = package;
    state.destinationPath = package;
    // Source and destination are the same folder, so a move that truncated or deleted its own
    // source would show here as empty files.
    RunInstall(state, platform, {});
    for (const QString& name : PackageNames()) EXPECT_FALSE(ReadAll(package + "/" + name).isEmpty()) << name.toStdString();
    EXPECT_EQ(ReadAll(package + "/tarnwick"), "contents of tarnwick");
}

TEST_F(Wizard, AMissingStringsFileOrManifestStopsBeforeAnyPage)
{
    // Each pass rebuilds the package without one of the two files; RunSetup must show a message
    // naming that file, return 1, show no page, and make no removal script.
    for (const char* missing : {"uninstall2.log", "package.lst"}) {
        QDir(package).removeRecursively();
        MakePackage(package);
        QFile::remove(package + "/" + missing);
        QString text;
        ModalDriver driver;
        driver.Then("QMessageBox", [&](QWidget* w) {
            text = static_cast<QMessageBox*>(w)->text();
            static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(Run(driver), 1);
        EXPECT_TRUE(text.contains(missing)) << text.toStdString();
        EXPECT_TRUE(platform.scripts.isEmpty());
    }
}

TEST_F(Wizard, TheRegistryAnswersAPerUserProgramsFolderThatExists)
{
    // With no stored value, the answer is the per-user programs folder, which must already exist.
    EXPECT_EQ(ReadProgramFilesDir(RegistryStore()), ProgramsDir());
    EXPECT_TRUE(QFileInfo(ProgramsDir()).isDir());
    // A value stored under the current-version key is answered instead of the default.
    RegistryStore().SetValue(QLatin1String(kCurrentVersionKey), "PROGRAMFILESDIR", home + "/apps");
    EXPECT_EQ(ReadProgramFilesDir(RegistryStore()), home + "/apps");
}

TEST_F(Wizard, TheUninstallerUndoesTheInstallationButKeepsThePlayersFiles)
{
    Install(true, true);
    const QString dest = Destination();
    // scores.dat is not in this fixture's package, so it is a file the player made.
    WriteFile(dest + "/scores.dat", "the player's scores");
    WriteFile(home + "/elsewhere.txt", "not the installer's");
    // A logged path outside the destination must be left alone.
    AppendLogLine(dest + "/uninst.log", home + "/elsewhere.txt");  // a line that points outside

    RegistryStore store;
    EXPECT_EQ(InstalledProductName(dest + "/uninst.log", store), "Tarnwick");
    // The menu group and the desktop link are removed, but the Desktop and applications folders
    // that hold them stay.
    const UninstallResult result = UndoInstallation(dest + "/uninst.log", store, Apps(), Desktop());
    EXPECT_TRUE(result.kept.isEmpty());
    EXPECT_EQ(FilesIn(dest), QStringList({"scores.dat"}));
    EXPECT_FALSE(QFileInfo::exists(Apps() + "/Tarnwick"));
    EXPECT_FALSE(QFileInfo::exists(Desktop() + "/Tarnwick.desktop"));
    EXPECT_TRUE(QFileInfo(Desktop()).isDir());
    EXPECT_TRUE(QFileInfo(Apps()).isDir());
    EXPECT_EQ(ReadAll(home + "/elsewhere.txt"), "not the installer's");
    EXPECT_TRUE(RegistryStore().SubKeys(QLatin1String(kUninstallKey)).isEmpty());

    // Without the player's files the program folder goes too.
    QFile::remove(dest + "/scores.dat");
    QDir(package).removeRecursively();
    MakePackage(package);
    // The second install checks neither box, so after the undo the destination holds nothing and
    // goes, while the programs folder stays.
    Install(false, false);
    UndoInstallation(dest + "/uninst.log", store, Apps(), Desktop());
    EXPECT_FALSE(QFileInfo::exists(dest));
    EXPECT_TRUE(QFileInfo(ProgramsDir()).isDir());
}

}  // namespace
}  // namespace pakrun

namespace pakrun {
namespace {

// A package that ships a Hall of Fame and a saved game, as the real one ships "scores.dat".
class UninstallKeeps : public Wizard {
protected:
    // The package ships scores.dat and demo.twk, and both are listed in package.lst, so they are
    // moved, logged and summed like the other files.
    void SetUp() override
    {
        Wizard::SetUp();
        WriteFile(package + "/scores.dat", "1\n\n0\n0:0\n\n");
        WriteFile(package + "/demo.twk", "a shipped saved game");
        WriteFile(package + "/package.lst", ReadAll(package + "/package.lst") + "scores.dat\ndemo.twk\n");
    }
};

// What stays and what goes: the player's changes stay, shipped files as installed go, and a logged
// desktop entry goes only from the folders the installer writes links into.
TEST_F(UninstallKeeps, ChangedAndPlayerFilesAndLinksOutsideTheLinkFolders)
{
    Install(true, true);
    const QString dest = Destination();
    // The changed score table and the replaced picture both differ from their recorded sums, so
    // both are the player's.
    WriteFile(dest + "/scores.dat", "1\nAnn\n900\n1:0\nIslet\n");  // the game recorded a score
    WriteFile(dest + "/setup.png", "a picture the player replaced");
    // dav.dat is not in the log, so the uninstaller never considers it.
    WriteFile(dest + "/dav.dat", "Islet#x.til#x.f1##3\n");         // never shipped, never logged
    // Desktop entries of the player's, named in the log by a mistake or on purpose.
    const QStringList foreign = {home + "/notes.desktop", Apps() + "/other.desktop", Desktop() + "/sub/deep.desktop",
                                 Apps() + "/Tarnwick/sub/deep.desktop"};
    for (const QString& f : foreign) {
        QDir().mkpath(QFileInfo(f).absolutePath());
        WriteFile(f, "[Desktop Entry]\n");
        AppendLogLine(dest + "/uninst.log", f);
    }
    // A line that reads as a file of the program folder but leads out of it through a linked folder.
    QDir().mkpath(home + "/away/deeper");
    WriteFile(home + "/away/victim.txt", "the player's");
    ASSERT_TRUE(QFile::link(home + "/away/deeper", dest + "/through"));
    // Read as text, this is dest/victim.txt; on disk, "through" leads to home/away/deeper, ".." to
    // home/away, and so to the player's victim.txt, which must survive.
    AppendLogLine(dest + "/uninst.log", dest + "/through/../victim.txt");

    RegistryStore store;
    const UninstallResult result = UndoInstallation(dest + "/uninst.log", store, Apps(), Desktop());
    EXPECT_TRUE(result.kept.isEmpty());
    // Only files that were shipped but changed are reported as the player's; dav.dat was never
    // shipped.
    EXPECT_EQ(result.playerFiles, QStringList({dest + "/scores.dat", dest + "/setup.png"}));
    EXPECT_EQ(FilesIn(dest), QStringList({"dav.dat", "scores.dat", "setup.png"}));
    EXPECT_EQ(ReadAll(dest + "/scores.dat"), "1\nAnn\n900\n1:0\nIslet\n");
    for (const QString& f : foreign) EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_EQ(ReadAll(home + "/away/victim.txt"), "the player's");
    EXPECT_FALSE(QFileInfo::exists(Desktop() + "/Tarnwick.desktop"));
    EXPECT_FALSE(QFileInfo::exists(Apps() + "/Tarnwick/Tarnwick.desktop"));
    EXPECT_FALSE(QFileInfo::exists(Apps() + "/Tarnwick/Uninstall.desktop"));

    EXPECT_EQ(result.leftFolder, dest);
    const QString message = FinalMessage("Tarnwick", dest + "/uninst.log", result);
    EXPECT_TRUE(message.startsWith("Tarnwick was removed.\n\nThe folder \"" + dest + "\" was left in place because it still holds your own files"))
        << message.toStdString();
    // The message lists what is left in the folder in sorted order, and that includes the link
    // "through".
    EXPECT_TRUE(message.endsWith(":\ndav.dat\nscores.dat\nsetup.png\nthrough")) << message.toStdString();
}

// Unchanged shipped files go, player-named ones too when they are as installed, and then the
// folder; an installation from before the sums were kept still keeps the player's files by name.
TEST_F(UninstallKeeps, UnchangedFilesGoAndOlderInstallationsKeepPlayerFilesByName)
{
    Install(false, false);
    const QString dest = Destination();
    // The temporary store lives until the end of the full expression, which covers the whole call.
    UninstallResult result = UndoInstallation(dest + "/uninst.log", *std::make_unique<RegistryStore>(), Apps(), Desktop());
    EXPECT_TRUE(result.playerFiles.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dest));
    EXPECT_TRUE(result.leftFolder.isEmpty());
    EXPECT_EQ(FinalMessage("Tarnwick", dest + "/uninst.log", result), "Tarnwick was removed.");

    QDir(package).removeRecursively();
    MakePackage(package);
    // Running SetUp again adds scores.dat and demo.twk back to the rebuilt package and its list.
    SetUp();
    Install(false, false);
    // Without the sums file, nothing can be compared, so the files with the player's names stay by
    // name alone and the folder stays with them.
    QFile::remove(dest + "/uninst.sums");
    result = UndoInstallation(dest + "/uninst.log", *std::make_unique<RegistryStore>(), Apps(), Desktop());
    EXPECT_EQ(FilesIn(dest), QStringList({"demo.twk", "scores.dat"}));
    EXPECT_EQ(result.leftFolder, dest);
}

// A log that is no regular file or far too long is not read, and nothing is touched.
TEST_F(UninstallKeeps, AnUnreadableLogTouchesNothing)
{
    Install(false, true);
    const QString dest = Destination();
    const QString log = dest + "/uninst.log";
    QFile::remove(log);
    // A FIFO in place of the log must be refused without blocking on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0600), 0);
    RegistryStore store;
    const UninstallResult result = UndoInstallation(log, store, Apps(), Desktop());
    EXPECT_TRUE(result.logUnreadable);
    EXPECT_TRUE(result.removed.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Desktop() + "/Tarnwick.desktop"));
    // The uninstall key is still there, so the registry entry was not touched either.
    EXPECT_EQ(store.SubKeys(QLatin1String(kUninstallKey)), QStringList({"Tarnwick"}));
    EXPECT_TRUE(FinalMessage("Tarnwick", log, result).endsWith("Nothing was removed."));
}

}  // namespace
}  // namespace pakrun
