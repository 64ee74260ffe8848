// Which language the game speaks, and loading its translations.
#include "shell/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <vector>

#include "board/text.h"

namespace tarnwick {

namespace {

QString& Chosen() {
    static QString language;
    return language;
}

// The translators installed by the last choice, so that a new choice replaces them.
std::vector<QTranslator*>& Installed() {
    static std::vector<QTranslator*> translators;
    return translators;
}

// "zh-Hans-CN" → "zh_Hans_CN", "zh_CN", "zh": the full name, without its script, then the language.
QStringList Candidates(const QString& name) {
    QStringList parts = QString(name).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    QStringList out;
    out << parts.join(QLatin1Char('_'));
    if (parts.size() == 3) out << parts[0] + QLatin1Char('_') + parts[2];
    if (parts.size() > 1) out << parts[0];
    return out;
}

std::string TranslateBoardText(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

}  // namespace

QString ChooseLanguage(const QStringList& wanted, const QStringList& available) {
    for (const QString& name : wanted) {
        const QString base = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (base == QLatin1String("en") || base == QLatin1String("C") || base == QLatin1String("POSIX")) return {};
        for (const QString& candidate : Candidates(name))
            if (available.contains(candidate)) return candidate;
    }
    return {};
}

QStringList AvailableLanguages(const QString& dir) {
    QStringList languages;
    const QStringList files = QDir(dir).entryList({QStringLiteral("tarnwick_*.qm")}, QDir::Files | QDir::Readable);
    for (const QString& f : files) languages << f.mid(9, f.size() - 9 - 3);
    return languages;
}

QString InstallTranslations(const QString& dir, const QStringList& wanted) {
    for (QTranslator* t : Installed()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    Installed().clear();
    SetTextTranslator(nullptr);
    const QString language = ChooseLanguage(wanted, AvailableLanguages(dir));
    Chosen() = language;
    if (language.isEmpty()) return language;
    // Qt's own texts (the buttons of message boxes and dialogs) first: the game's own win over them.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        Installed().push_back(qt);
    } else {
        delete qt;
    }
    auto* game = new QTranslator(QCoreApplication::instance());
    if (game->load(QStringLiteral("tarnwick_") + language, dir)) {
        QCoreApplication::installTranslator(game);
        Installed().push_back(game);
        SetTextTranslator(&TranslateBoardText);
    } else {
        // Without the game's own translation the game stays English, Qt's texts too.
        delete game;
        return InstallTranslations(dir, {});
    }
    return Chosen();
}

QString CurrentLanguage() { return Chosen(); }

QString LocalizedPage(const QString& dir, const QString& page, const QString& language) {
    if (!language.isEmpty()) {
        const auto dot = page.lastIndexOf(QLatin1Char('.'));
        const QString translated = page.left(dot) + QLatin1Char('_') + language + page.mid(dot);
        if (QFileInfo(QDir(dir), translated).isFile()) return translated;
    }
    return page;
}

QString ShownMessage(const std::string& text) {
    return QCoreApplication::translate(MessageContext, text.c_str());
}

}  // namespace tarnwick
