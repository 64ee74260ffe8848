// The uninstaller that the installer's menu entry and registry entry point at: asks, then removes the
// installed product by the "uninst.log" beside it.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "install_actions.h"
#include "registry_store.h"
#include "uninstall/uninstall_core.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString log = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(pakrun::kUninstallLogName);
    pakrun::RegistryStore registry;
    QString product = pakrun::InstalledProductName(log, registry);
    if (product.isEmpty()) product = QStringLiteral("the program");
    const QString caption = QStringLiteral("Uninstall ") + product;

    if (!QFileInfo::exists(log)) {
        QMessageBox::warning(nullptr, caption, QStringLiteral("There is no \"uninst.log\" beside this program, so there is nothing to remove."));
        return 1;
    }
    const auto answer = QMessageBox::question(nullptr, caption,
        QStringLiteral("Remove %1 from this computer?\nThe files it was installed with and its shortcuts are deleted; your scores, "
                       "settings, saved games and files changed since the installation stay.").arg(product));
    if (answer != QMessageBox::Yes) return 0;

    const pakrun::UninstallResult result =
        pakrun::UndoInstallation(log, registry, QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
                                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    const QString message = pakrun::FinalMessage(product, log, result);
    if (result.kept.isEmpty() && !result.logUnreadable) {
        QMessageBox::information(nullptr, caption, message);
        return 0;
    }
    QMessageBox::warning(nullptr, caption, message);
    return 1;
}
