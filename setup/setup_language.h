// The installer's language: which strings file it reads, chosen from the desktop's locale.
#pragma once

#include <QString>
#include <QStringList>

namespace pakrun {

// The first of `wanted` (the desktop's languages, most wanted first, as Qt gives them: "de-DE",
// "pt-BR", "zh-Hans-CN") that one of `available` ("de", "pt_BR", "zh_CN") serves; empty for English,
// which also ends the search.
QString ChooseSetupLanguage(const QStringList& wanted, const QStringList& available);

// The languages of the strings files "uninstall2_<language>.log" in `dir`.
QStringList SetupLanguagesIn(const QString& dir);

// The strings file's name for `language`: "uninstall2_de.log", or "uninstall2.log" for English.
QString StringsFileFor(const QString& language);

}  // namespace pakrun
