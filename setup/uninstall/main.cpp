// The uninstaller that the installer's menu entry and registry entry point at: asks, then removes the
// installed product by the "uninst.log" beside it.
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>

#include "install_actions.h"
#include "registry_store.h"
#include "setup_language.h"
#include "uninstall/uninstall_core.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The texts of the desktop's language, from the installer's strings files beside this program,
    // and Qt's own (the Yes and No buttons) in the same language.
    const QString here = QCoreApplication::applicationDirPath();
    const QString language = pakrun::ChooseSetupLanguage(QLocale::system().uiLanguages(), pakrun::SetupLanguagesIn(here));
    const pakrun::UninstallTexts texts = pakrun::LoadUninstallTexts(here, QLocale::system().uiLanguages());
    QTranslator qt;
    if (!language.isEmpty() && qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    const QString log = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(pakrun::kUninstallLogName);
    pakrun::RegistryStore registry;
    QString product = pakrun::InstalledProductName(log, registry);
    if (product.isEmpty()) product = texts.someProgram;
    const QString caption = QString(texts.caption).replace(QLatin1String("%1"), product);

    if (!QFileInfo::exists(log)) {
        QMessageBox::warning(nullptr, caption, texts.noLog);
        return 1;
    }
    const auto answer = QMessageBox::question(
        nullptr, caption, QString(texts.question).replace(QLatin1String("%1"), product) + QLatin1Char('\n') + texts.questionDetail);
    if (answer != QMessageBox::Yes) return 0;

    const pakrun::UninstallResult result =
        pakrun::UndoInstallation(log, registry, QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
                                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    const QString message = pakrun::FinalMessage(product, log, result, texts);
    if (result.kept.isEmpty() && !result.logUnreadable) {
        QMessageBox::information(nullptr, caption, message);
        return 0;
    }
    QMessageBox::warning(nullptr, caption, message);
    return 1;
}
