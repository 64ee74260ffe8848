// The installer in other languages: the strings file chosen by the desktop's language, every
// language's file complete and keeping the names that go into files, and every page fitting its texts.
#include <QDir>

#include <gtest/gtest.h>

#include "setup_fixture.h"
#include "setup_language.h"
#include "setup_strings.h"
#include "tests/support/text_fit.h"
#include "uninstall/uninstall_core.h"
#include "wizard.h"

namespace pakrun {
namespace {

// Directory holding the committed strings files: the English uninstall2.log and one file per
// language.
const QString kSource = QStringLiteral(SETUP_SOURCE_DIR);

// Traced from the cases: "de-CH" falls back to "de". "pt-BR" becomes "pt_BR". "zh-Hans-CN" misses
// but "zh-CN" matches. "fr-FR" is skipped for "de-DE". "en-US" ahead of "de" gives "", meaning
// English. "pt-PT" does not match "pt_BR".
TEST(SetupLanguage, ChosenFromTheDesktopsLanguagesInOrderUntilEnglish)
{
    const QStringList available{"de", "pt_BR", "zh_CN"};
    const struct {
        QStringList wanted;
        const char* chosen;
    } cases[] = {
        {{"de-CH", "de"}, "de"},       {{"pt-BR"}, "pt_BR"},   {{"zh-Hans-CN", "zh-CN"}, "zh_CN"},
        {{"fr-FR", "de-DE"}, "de"},    {{"en-US", "de"}, ""},  {{"pt-PT"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseSetupLanguage(c.wanted, available), QString::fromLatin1(c.chosen)) << c.wanted.join(',').toStdString();
    // English uses the base name, and any other language inserts "_<language>" before ".log".
    EXPECT_EQ(StringsFileFor(""), QStringLiteral("uninstall2.log"));
    EXPECT_EQ(StringsFileFor("pt_BR"), QStringLiteral("uninstall2_pt_BR.log"));
}

// Checks each language's strings file against the English one, entry by entry.
TEST(SetupLanguage, EveryLanguagesStringsFileIsCompleteAndKeepsTheNamesThatGoIntoFiles)
{
    SetupStrings english;
    ASSERT_TRUE(ReadSetupStrings(kSource + "/uninstall2.log", english));
    const QStringList languages = SetupLanguagesIn(kSource);
    // Counts only the translated files; the English file is not among them.
    EXPECT_EQ(languages.size(), 9) << languages.join(',').toStdString();
    for (const QString& language : languages) {
        const std::string file = StringsFileFor(language).toStdString();
        SetupStrings s;
        ASSERT_TRUE(ReadSetupStrings(kSource + "/" + StringsFileFor(language), s)) << file;
        EXPECT_TRUE(SetupStringsComplete(s)) << file;
        ASSERT_EQ(s.entries.size(), kUninstallFirstEntry + 9) << file;
        // The product, the program folder and destination, the pictures, the program and the version name
        // files, folders and the uninstall log's lines: the same in every language.
        for (int n : {0, 16, 17, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51})
            EXPECT_EQ(s.At(n), english.At(n)) << file << " entry " << n;
        // Entries 16 and 17 are skipped here because the loop above already requires them to equal
        // English.
        for (int n = 1; n <= 35; ++n) {
            if (n == 16 || n == 17) continue;
            EXPECT_FALSE(s.At(n).isEmpty()) << file << " entry " << n;
        }
        // These entries must keep an '&' marking their keyboard accelerator.
        for (int n : {18, 19, 32, kAboutMenuEntry})
            EXPECT_TRUE(s.At(n).contains('&')) << file << " entry " << n << " lost its accelerator";
        // A "-" in any entry from the About menu entry to the end fails the check.
        for (int n = kAboutMenuEntry; n < s.entries.size(); ++n)
            EXPECT_NE(s.At(n), QStringLiteral("-")) << file << " entry " << n;
        // A replacement character in entry 3 shows the file did not decode as UTF-8.
        EXPECT_FALSE(s.At(3).contains(QChar::ReplacementCharacter)) << file << " is not UTF-8";
    }
}

TEST(SetupLanguage, EveryPageFitsItsTextsInEveryLanguage)
{
    testing::RecordingPlatform platform;
    // The empty language comes first, so the English file is checked alongside all the
    // translations.
    for (const QString& language : QStringList{QString()} + SetupLanguagesIn(kSource)) {
        SCOPED_TRACE("strings file " + StringsFileFor(language).toStdString());
        WizardState state;
        ASSERT_TRUE(ReadSetupStrings(kSource + "/" + StringsFileFor(language), state.strings));
        state.baseDirectory = QDir::homePath();
        WelcomePage welcome({state, platform});
        DestinationPage destination({state, platform});
        ShortcutsPage shortcuts({state, platform});
        AboutBox about(state.strings);
        // Each page is shown so its layout is computed before TextsCutOff measures it, then hidden
        // again.
        for (QDialog* page : std::initializer_list<QDialog*>{&welcome, &destination, &shortcuts, &about}) {
            page->show();
            for (const std::string& cut : testsupport::TextsCutOff(page)) ADD_FAILURE() << cut;
            page->hide();
        }
    }
}

}  // namespace
}  // namespace pakrun

namespace pakrun {
namespace {

TEST(SetupLanguage, TheUninstallerSpeaksTheLanguageOfAStringsFileBesideItAndEnglishOtherwise)
{
    const UninstallTexts english;
    const UninstallTexts german = LoadUninstallTexts(kSource, {"de-DE"});
    EXPECT_EQ(german.caption, QStringLiteral("%1 deinstallieren"));
    // "en-GB" comes first, so English wins even though a German file exists.
    EXPECT_EQ(LoadUninstallTexts(kSource, {"en-GB", "de-DE"}).caption, english.caption);
    // No Swedish file exists, so the texts fall back to English.
    EXPECT_EQ(LoadUninstallTexts(kSource, {"sv-SE"}).removed, english.removed);

    // Every language keeps the placeholder of each text, and the final message reads as in English.
    for (const QString& language : SetupLanguagesIn(kSource)) {
        const UninstallTexts t = LoadUninstallTexts(kSource, {language});
        // A caption equal to English would mean the language's file was not loaded.
        EXPECT_NE(t.caption, english.caption) << language.toStdString();
        for (const QString* text : {&t.caption, &t.question, &t.unreadable, &t.removed, &t.removedButKept, &t.folderLeft})
            EXPECT_EQ(text->count(QStringLiteral("%1")), 1) << language.toStdString() << ": " << text->toStdString();
    }
    UninstallResult result;
    result.kept = QStringList{"a", "b"};
    result.leftFolder = "/opt/T";
    result.leftFiles = QStringList{"scores.dat"};
    // Traced: the kept files "a" and "b" follow one per line, a blank line comes next, then the
    // folder sentence with "/opt/T" and the left file "scores.dat".
    EXPECT_EQ(FinalMessage("Tarnwick", "/opt/T/uninst.log", result, german),
              "Tarnwick wurde entfernt, aber diese Dateien konnten nicht gelöscht werden:\na\nb\n\nDer Ordner „/opt/T“ bleibt "
              "bestehen, weil er noch Ihre eigenen Dateien enthält (Punkte, Einstellungen, gespeicherte Spiele und seit der "
              "Installation geänderte Dateien):\nscores.dat");
}

}  // namespace
}  // namespace pakrun
