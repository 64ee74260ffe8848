// The player's language: the game's and Qt's translations, and the pages in that language.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <string>

namespace tarnwick {

// The translation context of the menus' texts, wherever the menus are built: MenuText::tr("&Game").
struct MenuText {
    Q_DECLARE_TR_FUNCTIONS(Menu)
};

// The first of the desktop's languages `wanted` (most wanted first, as Qt gives them: "de-DE",
// "pt-BR", "zh-Hans-CN") that one of `available` ("de", "pt_BR", "zh_CN") serves; empty for English,
// which also ends the search, since the English texts need no translation.
QString ChooseLanguage(const QStringList& wanted, const QStringList& available);

// The languages of the game's translation files "tarnwick_<language>.qm" in `dir`.
QStringList AvailableLanguages(const QString& dir);

// Chooses the language from `wanted`, by default the desktop's locale (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them), loads the game's translation from `dir` and Qt's own for the same language
// where installed, and lets the board's texts be translated when shown. Replaces an earlier choice.
// Returns the language, empty for English.
QString InstallTranslations(const QString& dir, const QStringList& wanted = QLocale::system().uiLanguages());

// The language chosen at start: empty for English (also before InstallTranslations).
QString CurrentLanguage();

// The page `page` ("main.htm") of `dir` in `language` ("main_de.htm") where there is one, else the
// English page itself.
QString LocalizedPage(const QString& dir, const QString& page, const QString& language = CurrentLanguage());

// A message text or caption as shown: its translation in the "Message" context, else as it is.
QString ShownMessage(const std::string& text);

}  // namespace tarnwick
