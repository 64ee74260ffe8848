// The installer's and the uninstaller's readers, handed something other than a regular file where
// they expect one, or a file beyond their limit: each refuses it at once and changes nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "file_read.h"
#include "install_actions.h"
#include "registry_store.h"
#include "setup_fixture.h"
#include "setup_strings.h"
#include "tests/support/fifo_guard.h"
#include "wizard.h"

namespace pakrun {
namespace {

using testing::ReadAll;
using testing::WriteFile;

// The three kinds of non-regular file put where a reader expects a regular one; Device is a
// symbolic link to /dev/null, so a reader that follows it reaches a character device.
enum class Kind { Directory, Fifo, Device };

void MakeSpecial(const QString& path, Kind kind)
{
    // MakePackage has already written a regular file here, and both mkfifo and QFile::link fail on
    // a path that exists, so it goes first.
    QFile::remove(path);
    // mkfifo takes a local 8-bit path, so the QString is encoded before the call.
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    // An ASSERT in a void helper ends only this helper; the failure is still recorded, and the
    // test goes on to run the reader.
    case Kind::Directory: ASSERT_TRUE(QDir().mkpath(path)); break;
    case Kind::Fifo: ASSERT_EQ(::mkfifo(name.constData(), 0600), 0); break;
    case Kind::Device: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path)); break;
    }
}

class SpecialFiles : public testing::SetupTest {
protected:
    // One reader under test: the path it expects to be a regular file, and a check that runs it
    // and reports true only when it refused and left things as they were.
    struct Reader {
        const char* name;
        QString file;                    // the file made special
        std::function<bool()> refused;   // reads, and tells whether it refused and changed nothing
    };

    // Builds the list afresh on each call; the lambdas copy the paths and `this`, so they see the
    // fixture's paths at the moment they run.
    std::vector<Reader> Readers()
    {
        const QString log = package + "/uninst.log";
        const QString ini = registry + "/registry.ini";
        return {
            {"strings file", package + "/uninstall2.log",
             [=, this] {
                 SetupStrings s;
                 return !ReadSetupStrings(package + "/uninstall2.log", s);
             }},
            {"manifest", package + "/package.lst", [=, this] { return ReadManifest(package).isEmpty(); }},
            {"a listed file", package + "/tarnwick", [=, this] { return !PackageFiles(package).contains("tarnwick"); }},
            {"uninstall log", log,
             [=, this] {
                 // A directory must still be a directory after the append, and a FIFO or device
                 // must not have been replaced by a regular file; with a directory, `before` is
                 // true and must stay true.
                 const auto before = QFileInfo(log).isDir();
                 AppendLogLine(log, "/somewhere");
                 return QFileInfo(log).isDir() == before && !QFileInfo(log).isFile();
             }},
            {"page picture", package + "/setup.png",
             [=, this] {
                 WizardState state;
                 state.sourceDirectory = package;
                 // The strings are read first because LoadPictures finds the picture names through
                 // them.
                 ReadSetupStrings(package + "/uninstall2.log", state.strings);
                 LoadPictures(state);
                 // The welcome icon is the real image the test writes, so a loaded icon proves
                 // LoadPictures ran, while a null page image shows the special file was refused.
                 return state.pageImage.isNull() && !state.welcomeIcon.isNull();
             }},
            {"registry store", ini,
             [=, this] {
                 RegistryStore store;
                 const bool changed = store.SetValue(QLatin1String(kUninstallKey) + "\\Tarnwick", "DisplayName", "Tarnwick");
                 // Refused means every part of this holds: SetValue reports no change, no
                 // uninstall subkey appears, the default programs folder is answered, and the
                 // special path did not become a regular file.
                 return !changed && store.SubKeys(QLatin1String(kUninstallKey)).isEmpty() &&
                        ReadProgramFilesDir(store) == RegistryStore::DefaultProgramFilesDir() && !QFileInfo(ini).isFile();
             }},
        };
    }
};

TEST_F(SpecialFiles, ReadersRefuseThemAtOnce)
{
    const std::pair<Kind, const char*> kinds[] = {{Kind::Directory, "directory"}, {Kind::Fifo, "FIFO"}, {Kind::Device, "device"}};
    for (const auto& [kind, kindName] : kinds) {
        for (const Reader& r : Readers()) {
            SCOPED_TRACE(std::string(kindName) + ": " + r.name);
            // The package and the registry are rebuilt for each pair, so a special file left by
            // one reader cannot affect the next.
            QDir(package).removeRecursively();
            QDir(registry).removeRecursively();
            QDir().mkpath(registry);
            MakePackage(package);
            // A real icon, so that a picture refused is told apart from a picture that never was one.
            QImage icon(8, 8, QImage::Format_RGB32);
            icon.fill(Qt::blue);
            ASSERT_TRUE(icon.save(package + "/setup-icon.png", "PNG"));
            MakeSpecial(r.file, kind);
            // The guard gets the FIFO's path only when one was made; for a directory or device it
            // gets an empty list.
            tarnwick::testing::FifoGuard guard(kind == Kind::Fifo ? std::vector<std::string>{r.file.toStdString()}
                                                                  : std::vector<std::string>{});
            // Stays false if the reader never runs, so a lambda that is skipped fails the second
            // check too.
            bool refused = false;
            EXPECT_TRUE(guard.ReturnsAtOnce([&] { refused = r.refused(); })) << "it waited on the FIFO";
            EXPECT_TRUE(refused);
        }
    }
}

// Files read whole are refused beyond their limit, and read at it.
TEST_F(SpecialFiles, WholeFilesBeyondTheirLimitAreRefused)
{
    struct Case {
        const char* name;
        QString file;
        qint64 limit;
        std::function<bool()> read;  // true when the file was read
    };
    const QString log = package + "/uninst.log";
    const QString ini = registry + "/registry.ini";
    const Case cases[] = {
        {"strings file", package + "/uninstall2.log", kStringsFileLimit,
         [=, this] {
             SetupStrings s;
             return ReadSetupStrings(package + "/uninstall2.log", s);
         }},
        {"manifest", package + "/package.lst", kManifestLimit, [=, this] { return ReadManifest(package).contains("tarnwick"); }},
        {"uninstall log", log, kLogFileLimit,
         [=, this] {
             const qint64 before = QFileInfo(log).size();
             AppendLogLine(log, "/x");
             return QFileInfo(log).size() != before;
         }},
        {"registry store", ini, kRegistryFileLimit,
         [=, this] { return RegistryStore().SetValue(QLatin1String(kUninstallKey) + "\\Tarnwick", "DisplayName", "Tarnwick"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The current contents are kept as the head, so the padded file still begins as a valid
        // file of its kind; registry.ini does not exist yet, so it gets a single INI section line.
        QByteArray head = ReadAll(c.file);
        if (head.isEmpty()) head = "[x]\n";
        // Padded with empty lines, which every one of these files may hold.
        for (const qint64 size : {c.limit + 1, c.limit}) {
            // Newlines fill the file to exactly `size` bytes; with a limit of 100 and a 30-byte
            // head, 71 are added the first time and 70 the second.
            WriteFile(c.file, head + QByteArray(size - head.size(), '\n'));
            // Only the read at exactly the limit may succeed; one byte over must be refused.
            EXPECT_EQ(c.read(), size == c.limit) << size;
        }
    }
}

}  // namespace
}  // namespace pakrun
