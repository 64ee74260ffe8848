// A temporary home for installer tests: every folder the installer writes to lies in one temporary
// directory, and the desktop parts record what would be started instead of starting it.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "install_actions.h"
#include "setup_platform.h"

#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pakrun::testing {

class RecordingPlatform : public SetupPlatform {
public:
    QString running;                          // the installer's own file
    QString temp;                             // where scripts go
    QString chosenFolder;                     // what the folder chooser answers
    int chooserCalls = 0;
    std::vector<std::pair<QString, QString>> programs;  // (program, working directory)
    QStringList scripts;

    QString RunningProgram() override { return running; }
    QString TempFolder() override { return temp; }
    QString ChooseFolder(QWidget*, const QString& title) override
    {
        ++chooserCalls;
        lastChooserTitle = title;
        return chosenFolder;
    }
    bool StartProgram(const QString& program, const QString& dir) override
    {
        programs.emplace_back(program, dir);
        return true;
    }
    bool StartScript(const QString& script) override
    {
        scripts << script;
        return true;
    }
    QString lastChooserTitle;
};

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// Files directly in `dir`, sorted.
inline QStringList FilesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Sets up HOME, XDG folders, the registry root and TMPDIR inside a temporary directory, and an unpacked
// package beside them; restores the environment afterwards.
class SetupTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString home, data, config, registry, tmp, package;
    RecordingPlatform platform;
    QString savedCwd;

    // The package: the committed strings file, the program files, the pictures, the manifest, and a
    // file and a folder of the user's that are not the package's.
    static QStringList PackageNames()
    {
        return {"package.lst", "progress.png", "setup", "setup-icon.png", "setup.png", "tarnwick", "uninstall", "uninstall2.log"};
    }

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        const QString r = root.path();
        home = r + "/home";
        data = r + "/data";
        config = r + "/config";
        registry = r + "/registry";
        tmp = r + "/tmp";
        package = r + "/unpacked/tarnwick-1.0";
        for (const QString& d : {home, data, config, registry, tmp, package}) QDir().mkpath(d);
        Set("HOME", home);
        Set("XDG_DATA_HOME", data);
        Set("XDG_CONFIG_HOME", config);
        Set(kRegistryRootVariableName, registry);
        Set("TMPDIR", tmp);
        platform.running = package + "/setup";
        platform.temp = tmp;
        MakePackage(package);
        savedCwd = QDir::currentPath();
    }

    void TearDown() override
    {
        QDir::setCurrent(savedCwd);
        for (auto it = saved_.begin(); it != saved_.end(); ++it) {
            if (it.value().isNull()) qunsetenv(it.key().constData());
            else qputenv(it.key().constData(), it.value());
        }
    }

    void MakePackage(const QString& dir)
    {
        QDir().mkpath(dir);
        WriteFile(dir + "/uninstall2.log", ReadAll(QStringLiteral(SETUP_SOURCE_DIR) + "/uninstall2.log"));
        for (const char* name : {"setup", "tarnwick", "uninstall", "setup.png", "progress.png", "setup-icon.png"}) {
            WriteFile(dir + "/" + name, QByteArray("contents of ") + name);
        }
        QFile::setPermissions(dir + "/tarnwick", QFile::permissions(dir + "/tarnwick") | QFile::ExeOwner);
        WriteFile(dir + "/package.lst", "setup\ntarnwick\nuninstall\nuninstall2.log\nsetup.png\nprogress.png\nsetup-icon.png\n");
        WriteFile(dir + "/notes.txt", "the user's own notes");
        QDir().mkpath(dir + "/sub");
        WriteFile(dir + "/sub/keep.txt", "kept");
    }

    QString ProgramsDir() const { return home + "/.local/opt"; }
    QString Destination() const { return ProgramsDir() + "/Tarnwick"; }

private:
    static constexpr const char* kRegistryRootVariableName = "PAKRUN_REGISTRY_ROOT";
    void Set(const char* name, const QString& value)
    {
        if (!saved_.contains(name)) saved_[name] = qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
        qputenv(name, value.toLocal8Bit());
    }
    QMap<QByteArray, QByteArray> saved_;
};

// Acts on the modal dialogs as they come up: each step names the dialog it waits for (its object name,
// or "QMessageBox") and what to do with it. A step's action runs outside the polling timer, so the
// nested loop it opens keeps the driver running. Gives up after `timeoutMs`, closing what is open.
class ModalDriver {
public:
    using Action = std::function<void(QWidget*)>;

    ModalDriver& Then(const QString& dialog, Action act)
    {
        steps_.push_back({dialog, std::move(act)});
        return *this;
    }

    void Start(int timeoutMs = 8000)
    {
        timer_.setInterval(15);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
        deadline_.start();
        timeoutMs_ = timeoutMs;
    }

    bool Finished() const { return steps_.empty(); }
    QStringList Seen() const { return seen_; }

private:
    void Poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (deadline_.elapsed() > timeoutMs_) {
            if (w) QMetaObject::invokeMethod(w, "done", Qt::QueuedConnection, Q_ARG(int, 2));
            return;
        }
        if (!w || steps_.empty()) return;
        const QString name = w->inherits("QMessageBox") ? QStringLiteral("QMessageBox") : w->objectName();
        if (name != steps_.front().dialog) return;
        Step step = steps_.front();
        steps_.erase(steps_.begin());
        seen_ << name;
        QTimer::singleShot(0, w, [w, step] { step.act(w); });
    }

    struct Step {
        QString dialog;
        Action act;
    };
    std::vector<Step> steps_;
    QStringList seen_;
    QTimer timer_;
    QElapsedTimer deadline_;
    int timeoutMs_ = 8000;
};

}  // namespace pakrun::testing
