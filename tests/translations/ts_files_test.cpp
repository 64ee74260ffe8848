// The translation sources: every message translated, placeholders, line breaks and accelerators kept,
// and exactly the texts the code marks, so a text added to the code fails here until it is translated.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include "tests/translations/translation_support.h"

namespace tarnwick::testing {
namespace {

QStringList Placeholders(const QString& text) {
    // Matches %1 to %9, %d, %s and %n; the list is sorted, so a translation may reorder them ("%1
    // of %2" against "%2 … %1" compare equal) but not add or drop one.
    static const QRegularExpression re(QStringLiteral("%(?:[1-9]|d|s|n)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

// Accelerator marks: "&x" counts, "&&" is a literal ampersand.
int Accelerators(const QString& text) {
    int n = 0;
    // A pair is skipped whole, so "Save && &Quit" counts 1; a single & at the very end is not
    // counted.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) ++n;
        ++i;
    }
    return n;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

TEST(TranslationFiles, EveryMessageIsTranslatedKeepingPlaceholdersLineBreaksAndAccelerators) {
    std::vector<std::string> faults;
    for (const QString& language : Languages()) {
        bool ok = false;
        const std::vector<TsMessage> messages = ReadTs(TsPath(language), ok);
        if (!ok) faults.push_back(TsPath(language).toStdString() + " cannot be read");
        for (const TsMessage& m : messages) {
            const std::string where = Describe(language, m);
            // A typed translation is reported even when it holds text, and the checks below still
            // run on it.
            if (!m.type.isEmpty())
                faults.push_back(where + ": the translation is " + m.type.toStdString());
            else if (m.translation.isEmpty())
                faults.push_back(where + ": the translation is empty");
            if (Placeholders(m.source) != Placeholders(m.translation))
                faults.push_back(where + ": placeholders differ in \"" + m.translation.toStdString() + "\"");
            if (m.source.count(QLatin1Char('\n')) != m.translation.count(QLatin1Char('\n')))
                faults.push_back(where + ": line breaks differ in \"" + m.translation.toStdString() + "\"");
            if (Accelerators(m.source) != Accelerators(m.translation))
                faults.push_back(where + ": accelerator marks (&) differ in \"" + m.translation.toStdString() + "\"");
        }
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(TranslationFiles, HoldExactlyTheTextsTheCodeMarks) {
    // lupdate reads the sources as the tarnwick_lupdate target does, into a fresh file.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString fresh = tmp.filePath(QStringLiteral("fresh_de.ts"));
    // Arguments are separated by '|' at build time; the output goes to a temporary file so the
    // checked-in files stay untouched.
    QStringList args = QString::fromLatin1(TARNWICK_LUPDATE_ARGS).split(QLatin1Char('|'));
    args << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TARNWICK_SOURCE_DIR));
    lupdate.start(QStringLiteral(TARNWICK_LUPDATE), args);
    // The wait is limited to two minutes, and a nonzero exit shows lupdate's error output.
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not finish";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    bool ok = false;
    const auto marked = Keys(ReadTs(fresh, ok));
    ASSERT_TRUE(ok);
    // A near-empty result means lupdate read nothing, which would otherwise show up as every held
    // text being reported no longer in the code.
    ASSERT_GT(marked.size(), 100u) << "lupdate found almost nothing in the sources";

    std::vector<std::string> faults;
    for (const QString& language : Languages()) {
        const auto held = Keys(ReadTs(TsPath(language), ok));
        // Each held file is checked both ways: texts missing from it, then texts it keeps that the
        // code no longer marks.
        for (const auto& [context, source] : marked)
            if (!held.count({context, source}))
                faults.push_back(Describe(language, {context, source, {}, {}}) +
                                 ": marked in the code but missing; run `cmake --build build --target "
                                 "tarnwick_lupdate` and translate it");
        for (const auto& [context, source] : held)
            if (!marked.count({context, source}))
                faults.push_back(Describe(language, {context, source, {}, {}}) +
                                 ": no longer in the code; run `cmake --build build --target tarnwick_lupdate`");
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

}  // namespace
}  // namespace tarnwick::testing
