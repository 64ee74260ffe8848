// The uninstaller on a hand-made installation: a log and the sums recorded at install.
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include "install_actions.h"
#include "registry_store.h"
#include "setup_fixture.h"
#include "uninstall/uninstall_core.h"

namespace pakrun {
namespace {

using testing::FilesIn;
using testing::ReadAll;
using testing::WriteFile;

class Uninstall : public testing::SetupTest {};

// A file edited without changing its length (one name in the score table changed) is the player's:
// the recorded size matches, the recorded sum does not, and it stays. An unchanged file goes.
TEST_F(Uninstall, ASameSizeEditKeepsTheFile)
{
    const QString dest = Destination();
    QDir().mkpath(dest);
    const QByteArray shippedScores = "1\nAnn\n900\n1:0\nIslet\n", picture = "a shipped picture";
    QString log, sums;
    for (const auto& [name, bytes] : {std::pair{QString("scores.dat"), shippedScores}, std::pair{QString("setup.png"), picture}}) {
        WriteFile(dest + "/" + name, bytes);
        log += dest + "/" + name + "\n";
        sums += FormatInstalledFile({dest + "/" + name, bytes.size(),
                                     QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()}) + "\n";
    }
    WriteFile(dest + "/uninst.log", (log + dest + "\n").toUtf8());
    WriteFile(dest + "/uninst.sums", sums.toUtf8());
    const QByteArray edited = "1\nBob\n900\n1:0\nIslet\n";
    ASSERT_EQ(edited.size(), shippedScores.size());
    WriteFile(dest + "/scores.dat", edited);

    RegistryStore store;
    const UninstallResult result = UndoInstallation(dest + "/uninst.log", store, QString(), QString());
    EXPECT_EQ(result.playerFiles, QStringList({dest + "/scores.dat"}));
    EXPECT_EQ(FilesIn(dest), QStringList({"scores.dat"}));
    EXPECT_EQ(ReadAll(dest + "/scores.dat"), edited);
}

}  // namespace
}  // namespace pakrun
