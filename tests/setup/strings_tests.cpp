// The strings file reader, the joined page texts, destinations, desktop entries and the removal script.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "desktop_link.h"
#include "install_actions.h"
#include "setup_fixture.h"
#include "setup_strings.h"

namespace pakrun {
namespace {

struct ParseCase {
    const char* name;
    QByteArray bytes;
    QStringList entries;
};

TEST(SetupStringsFile, ParsesEntriesAfterSkippedLines)
{
    // Longer than the 998-character cut, so the case below can show the cut and that the next line
    // is still read.
    const QByteArray longLine(1200, 'x');
    const std::vector<ParseCase> cases = {
        {"skips N non-empty lines; empty ones are not counted", "0 2\nskip one\n\nskip two\nA\nB\n", {"A", "B"}},
        {"the rest of the first line counts as a skipped line", "7 1 rest\nA\n", {"A"}},
        {"with nothing to skip, the rest of the first line is an entry", "0 0 first\nA\n", {" first", "A"}},
        {"numbers may sit on separate lines", "\n 3\n\n 1\nskipped\nA\n", {"A"}},
        {"empty lines are dropped and get no number", "0 0\n\nA\n\n\nB\n", {"A", "B"}},
        {"carriage returns end a line and are not kept", "0 0\r\nA\r\n\r\nB\rtail\nC\r\n", {"A", "B", "C"}},
        {"a last line without a line end is an entry", "0 0\nA\nB", {"A", "B"}},
        {"spaces are kept", "0 0\n on your computer. \n", {" on your computer. "}},
        {"a negative count skips nothing", "0 -4\nA\n", {"A"}},
        {"lines are cut at 998 characters and the rest dropped", "0 0\n" + longLine + "\nNext\n", {QString(998, 'x'), "Next"}},
        {"more skipped lines than the file holds", "0 9\none\ntwo\n", {}},
    };
    for (const ParseCase& c : cases) {
        SetupStrings s;
        // ASSERT stops the test at the first case that fails to parse, because checking its
        // entries would mean nothing.
        ASSERT_TRUE(ParseSetupStrings(c.bytes, s)) << c.name;
        EXPECT_EQ(s.entries, c.entries) << c.name;
    }
}

TEST(SetupStringsFile, RefusesAFileWithoutItsNumbers)
{
    // Refused inputs: no bytes, a first line with no numbers, only one number, and a second field
    // that is not a number.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("Tarnwick\n"), QByteArray("12\n"), QByteArray("1 x\nA\n")}) {
        SetupStrings s;
        EXPECT_FALSE(ParseSetupStrings(bytes, s)) << bytes.constData();
    }
    SetupStrings s;
    EXPECT_FALSE(ReadSetupStrings(QStringLiteral("/nonexistent/uninstall2.log"), s));
}

// Entries are "e0", "e1" and so on, so a test can override the exact indices it checks and keep
// the count it needs.
SetupStrings Numbered(int count)
{
    SetupStrings s;
    for (int i = 0; i < count; ++i) s.entries << QStringLiteral("e%1").arg(i);
    return s;
}

TEST(SetupStringsFile, WelcomeSentenceShowsTheOptionalPartOnlyWhenPresent)
{
    // 51 entries cover indices 0 to 50, so there is no version entry yet.
    SetupStrings s = Numbered(51);
    s.entries[0] = "Tarnwick";
    s.entries[1] = "This program will install ";
    s.entries[2] = " on your computer.";
    EXPECT_EQ(texts::WelcomeSentence(s), "This program will install Tarnwick on your computer.");
    // Entry 51 is the optional part: "This program will install " + "Tarnwick" + " " + "1.0" + "
    // on your computer.".
    s.entries << "1.0";
    EXPECT_EQ(texts::WelcomeSentence(s), "This program will install Tarnwick 1.0 on your computer.");
}

TEST(SetupStringsFile, CompletenessNeedsTheLabelsTheProgramAndSafeNames)
{
    // Fifty-one entries is the fewest that passes, because entry 50 must exist.
    EXPECT_TRUE(SetupStringsComplete(Numbered(51)));
    EXPECT_FALSE(SetupStringsComplete(Numbered(50)));  // no entry 50
    EXPECT_FALSE(SetupStringsComplete(Numbered(30)));
    SetupStrings s = Numbered(52);
    // An entry holding a parent reference or a slash fails even when every index is present; entry
    // 16 and entry 0 are each checked this way.
    s.entries[16] = "../elsewhere";
    EXPECT_FALSE(SetupStringsComplete(s));
    s = Numbered(52);
    s.entries[0] = "a/b";
    EXPECT_FALSE(SetupStringsComplete(s));
}

TEST(SetupStringsFile, TheCommittedFileLabelsTarnwick)
{
    SetupStrings s;
    // SETUP_SOURCE_DIR is a string-literal macro joined to the file name at compile time, so the
    // committed file itself is what is read.
    ASSERT_TRUE(ReadSetupStrings(QStringLiteral(SETUP_SOURCE_DIR "/uninstall2.log"), s));
    // 52 entries: indices 0 to 50 as required, plus entry 51, which supplies the "1.0" in the
    // welcome sentence.
    ASSERT_EQ(s.entries.size(), 52);
    EXPECT_TRUE(SetupStringsComplete(s));
    EXPECT_EQ(s.At(0), "Tarnwick");
    EXPECT_EQ(s.At(16), "Tarnwick");
    // Entry 50 names the program file, which FileOfEntry reduces to "tarnwick".
    EXPECT_EQ(FileOfEntry(s.At(50)), "tarnwick");
    EXPECT_EQ(texts::WelcomeSentence(s), "This program will install Tarnwick 1.0 on your computer.");
    EXPECT_EQ(texts::WelcomeTitle(s), "Install Tarnwick");
    EXPECT_EQ(texts::DestinationBrowse(s), "If you want to install Tarnwick in a different directory, choose the Browse button.");
    EXPECT_EQ(texts::DestinationFolder(s), "To change the name of the Tarnwick folder, edit the Program folder below.");
    EXPECT_EQ(texts::BrowseButton(s), "Browse...");
    EXPECT_EQ(texts::StartMenuBox(s), "Add Tarnwick to the applications menu");
    EXPECT_EQ(texts::DesktopBox(s), "Create a shortcut to Tarnwick on the desktop");
    EXPECT_EQ(texts::FinishNote(s),
              "Choosing the Finish button will install files to the destination folder and run Tarnwick to complete installation.");
    // Every picture the pages name is committed beside the file.
    for (int n : {36, 37, 38}) EXPECT_TRUE(QFile::exists(QStringLiteral(SETUP_SOURCE_DIR "/art/") + FileOfEntry(s.At(n)))) << n;
}

TEST(SetupStringsFile, FileEntriesKeepOnlyTheirLastPart)
{
    // Only the text after the last forward or back slash is kept, so a Windows path and a "../"
    // path both reduce to a bare name.
    EXPECT_EQ(FileOfEntry("C:\\Games\\Tarnwick\\tarnwick.exe"), "tarnwick.exe");
    EXPECT_EQ(FileOfEntry("../../etc/passwd"), "passwd");
    EXPECT_EQ(FileOfEntry("setup.png"), "setup.png");
}

TEST(Destination, JoinsBaseAndFolderWithOneSeparator)
{
    const struct {
        QString base, folder, expected;
    } cases[] = {
        {"/home/ann/.local/opt", "Foo", "/home/ann/.local/opt/Foo"},
        {"/", "Foo", "/Foo"},
        {"/home/ann/opt/", "Foo", "/home/ann/opt/Foo"},
        {"/home/ann/opt", "", "/home/ann/opt/"},
        {"", "Foo", "/Foo"},
    };
    // Exactly one separator joins the two: "/" and "Foo" give "/Foo", not "//Foo"; an empty folder
    // gives the base with one trailing separator.
    for (const auto& c : cases) EXPECT_EQ(ComposeDestination(c.base, c.folder), c.expected) << c.base.toStdString();
}

TEST(DesktopEntry, MapsLinkFieldsAndQuotesTheProgram)
{
    // The arguments are the program, its working folder, the name and the comment; the program
    // alone is quoted in Exec.
    EXPECT_EQ(DesktopEntryText("/home/ann/opt/Tarnwick/tarnwick", "/home/ann/opt/Tarnwick", "Tarnwick", "Tarnwick"),
              "[Desktop Entry]\nType=Application\nName=Tarnwick\nComment=Tarnwick\n"
              "Exec=\"/home/ann/opt/Tarnwick/tarnwick\"\nPath=/home/ann/opt/Tarnwick\nTerminal=false\n");
    // Spaces, quotes, '$' and '%' in a folder name must not split the command or expand anything.
    const QString text = DesktopEntryText("/opt/My \"Games\" $HOME 100%/tarnwick", "/opt/My Games", "Tarnwick", "x");
    // Following the desktop entry format, inside the quoted Exec argument a quote or '$' gets a
    // backslash, that backslash is doubled when the value is stored, and '%' is doubled; so
    // "Games" is written as \\"Games\\", $HOME as \\$HOME, and 100% as 100%%.
    EXPECT_TRUE(text.contains("Exec=\"/opt/My \\\\\"Games\\\\\" \\\\$HOME 100%%/tarnwick\"\n")) << text.toStdString();

    // A link that cannot be written reports a negative result.
    EXPECT_LT(CreateShortcut("/opt/t/tarnwick", "/opt/t", "/nonexistent/folder/Tarnwick.desktop", "Tarnwick"), 0);
}

// Hard names and paths still give entries that desktop-file-validate accepts without a word; a path
// with a control character, which no entry can name exactly, gets none.
TEST(DesktopEntry, HardNamesGiveValidEntries)
{
    if (QStandardPaths::findExecutable("desktop-file-validate").isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    // The temporary directory and the links written into it are removed when `root` goes out of
    // scope.
    QTemporaryDir root;
    struct Case {
        QString name, description, folder;
    };
    // Each case stresses one thing: a newline, '=', '%' field codes, non-ASCII text, leading
    // spaces, shell and quoting characters, and control characters in the name and the
    // description.
    const Case cases[] = {
        {"Tarn\nwick", "two\nlines", "/opt/Tarnwick"},
        {"a=b", "x=y; z", "/opt/a=b"},
        {"100% Tarnwick", "%f %u %%", "/opt/100% sure/%f"},
        {QString::fromUtf8("T\u00e4rnwick \u263a"), QString::fromUtf8("\u00fcber"), QString::fromUtf8("/home/jos\u00e9/T\u00e4rnwick")},
        {" leading", " spaced", "/opt/ lead"},
        {"back\\slash \"quoted\"", "tab\there", "/opt/My \"Games\" $HOME `x` back\\slash"},
        {QString("bell") + QChar(7) + "ring", QString(QChar(1)) + "start", "/opt/t"},
    };
    // The counter gives each link a distinct prefix, so two names that differ only in a replaced
    // slash cannot overwrite each other's file.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The link's file name carries the name; a slash cannot be in it.
        const QString link = root.path() + QStringLiteral("/e%1-").arg(n++) + QString(c.name).replace('/', '_') + ".desktop";
        ASSERT_EQ(CreateShortcut(c.folder + "/tarnwick", c.folder, link, c.description), 0);
        QProcess validate;
        validate.start("desktop-file-validate", {link});
        // The validator gets at most 30 seconds; if it has not finished by then, the test stops.
        ASSERT_TRUE(validate.waitForFinished(30000));
        EXPECT_EQ(validate.exitCode(), 0);
        // The validator prints nothing for an entry it fully accepts, so any warning on either
        // stream fails the case.
        EXPECT_EQ(validate.readAllStandardOutput() + validate.readAllStandardError(), QByteArray());
    }
    // A newline or a control character in the program path or the working folder gets -3, and no
    // file is written, as the check after the loop shows.
    for (const QString& bad : {QString("/opt/a\nb"), QString("/opt/a") + QChar(1) + "b"}) {
        EXPECT_EQ(CreateShortcut(bad + "/tarnwick", "/opt", root.path() + "/bad.desktop", "x"), -3);
        EXPECT_EQ(CreateShortcut("/opt/tarnwick", bad, root.path() + "/bad.desktop", "x"), -3);
    }
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/bad.desktop"));
}

TEST(SelfRemovalScript, DeletesTheInstallerItsEmptiedFolderAndItself)
{
    QTemporaryDir root;
    // The apostrophe in the folder name tests the script's shell quoting.
    const QString dir = root.path() + "/it's a package";
    QDir().mkpath(dir);
    testing::WriteFile(dir + "/setup", "program");
    const QString script = root.path() + "/DelUS-test.sh";
    testing::WriteFile(script, SelfRemovalScriptText(dir + "/setup", script).toUtf8());
    // QProcess::execute waits for sh to finish and returns its exit code.
    ASSERT_EQ(QProcess::execute("sh", {script}), 0);
    EXPECT_FALSE(QFileInfo::exists(dir + "/setup"));
    EXPECT_FALSE(QFileInfo::exists(dir));
    EXPECT_FALSE(QFileInfo::exists(script));

    // A folder that still holds something else stays, with what it holds.
    QDir().mkpath(dir);
    // The script is written again at the same path, because the first run deleted it.
    testing::WriteFile(dir + "/setup", "program");
    testing::WriteFile(dir + "/notes.txt", "mine");
    testing::WriteFile(script, SelfRemovalScriptText(dir + "/setup", script).toUtf8());
    // rmdir fails on a folder that is not empty; its error is discarded and the script still exits
    // with 0.
    ASSERT_EQ(QProcess::execute("sh", {script}), 0);
    EXPECT_FALSE(QFileInfo::exists(dir + "/setup"));
    EXPECT_EQ(testing::ReadAll(dir + "/notes.txt"), "mine");
}

}  // namespace
}  // namespace pakrun
