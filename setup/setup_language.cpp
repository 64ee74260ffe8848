// Chooses the installer's strings file by the desktop's language.
#include "setup_language.h"

#include <QDir>

#include "setup_strings.h"

namespace pakrun {

namespace {

// "zh-Hans-CN" → "zh_Hans_CN", "zh_CN", "zh".
QStringList Candidates(const QString& name)
{
    const QStringList parts = QString(name).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    QStringList out{parts.join(QLatin1Char('_'))};
    // Only a three-part name also gets language plus region without the middle part, and any name
    // of two or more parts falls back to its first part; "pt-BR" gives "pt_BR" then "pt", while
    // "de" gives just "de".
    if (parts.size() == 3) out << parts[0] + QLatin1Char('_') + parts[2];
    if (parts.size() > 1) out << parts[0];
    return out;
}

}  // namespace

QString ChooseSetupLanguage(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted) {
        const QString base = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        // "C" and "POSIX" locales count as English, so they end the search just as "en" does.
        if (base == QLatin1String("en") || base == QLatin1String("C") || base == QLatin1String("POSIX")) return {};
        for (const QString& candidate : Candidates(name))
            if (available.contains(candidate)) return candidate;
    }
    // No wanted language is served, so the caller falls back to the English file.
    return {};
}

QStringList SetupLanguagesIn(const QString& dir)
{
    const QString stem = QString::fromLatin1(kStringsFileName).section(QLatin1Char('.'), 0, 0) + QLatin1Char('_');
    QStringList languages;
    // For "uninstall2_pt_BR.log" the stem "uninstall2_" and the four characters of ".log" are cut
    // off, leaving "pt_BR".
    for (const QString& f : QDir(dir).entryList({stem + QStringLiteral("*.log")}, QDir::Files))
        languages << f.mid(stem.size(), f.size() - stem.size() - 4);
    return languages;
}

QString StringsFileFor(const QString& language)
{
    const QString english = QString::fromLatin1(kStringsFileName);
    // An empty language is English, whose file has no language suffix.
    if (language.isEmpty()) return english;
    return english.section(QLatin1Char('.'), 0, 0) + QLatin1Char('_') + language + QStringLiteral(".log");
}

}  // namespace pakrun
