// Which language the game speaks: the choice from the desktop's languages, the translations it
// installs (and takes back), and the pages in that language with the English ones as fallback.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>
#include <vector>

#include "board/commands.h"
#include "board/play.h"
#include "shell/language.h"
#include "tests/translations/translation_support.h"

namespace tarnwick::testing {
namespace {

TEST(Language, ChosenFromTheDesktopsLanguagesInOrderUntilEnglish) {
    const QStringList available{"de", "fr", "pt_BR", "zh_CN", "ja"};
    const struct {
        QStringList wanted;
        const char* chosen;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"pt-BR", "pt"}, "pt_BR"},
        {{"pt-PT", "pt"}, ""},  // no Portuguese of Portugal: English
        {{"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
        {{"it-IT", "fr-FR"}, "fr"},  // the first language that has a translation
        {{"en-GB", "de-DE"}, ""},    // English first: the English texts, not the next language
        {{"C"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLanguage(c.wanted, available), QString::fromLatin1(c.chosen)) << c.wanted.join(',').toStdString();
}

TEST(Language, InstallingALanguageTranslatesTheShellAndTheBoardAndEnglishTakesItBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARNWICK_QM_DIR "/tarnwick_de.qm"), dir.filePath("tarnwick_de.qm")));
    EXPECT_EQ(AvailableLanguages(dir.path()), QStringList{"de"});

    EXPECT_EQ(InstallTranslations(dir.path(), {"de-DE"}), QStringLiteral("de"));
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("de"));
    EXPECT_EQ(MenuText::tr("&Game"), QStringLiteral("&Spiel"));
    EXPECT_EQ(ShownMessage(MsgEndDemo), QStringLiteral("Möchten Sie den Demo-Modus beenden?"));
    EXPECT_EQ(Say(MsgBonusFormat), "Sie erhalten %d Bonuspunkte!");

    EXPECT_EQ(InstallTranslations(dir.path(), {"en-US", "de-DE"}), QString());
    EXPECT_EQ(MenuText::tr("&Game"), QStringLiteral("&Game"));
    EXPECT_EQ(ShownMessage(MsgEndDemo), QString::fromLatin1(MsgEndDemo));
    EXPECT_EQ(Say(MsgBonusFormat), MsgBonusFormat);

    // A language without a translation file is English.
    EXPECT_EQ(InstallTranslations(dir.path(), {"ru-RU"}), QString());
    EXPECT_EQ(MenuText::tr("&Game"), QStringLiteral("&Game"));
}

TEST(Language, APageInTheChosenLanguageWhereThereIsOneElseTheEnglishPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"main.htm", "main_de.htm", "about.htm"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(LocalizedPage(dir.path(), "main.htm", "de"), QStringLiteral("main_de.htm"));
    EXPECT_EQ(LocalizedPage(dir.path(), "about.htm", "de"), QStringLiteral("about.htm"));
    EXPECT_EQ(LocalizedPage(dir.path(), "main.htm", "fr"), QStringLiteral("main.htm"));
    EXPECT_EQ(LocalizedPage(dir.path(), "main.htm", ""), QStringLiteral("main.htm"));
}

// The anchors, pictures and links of a page, so that a translated page can be held against the English.
std::set<QString> Structure(const QString& html, const QString& language) {
    std::set<QString> found;
    static const QRegularExpression re(QStringLiteral("(name|src|href)=\"([^\"]*)\""));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString value = m.captured(2);
        // A translated page links to the pages of its own language.
        if (!language.isEmpty()) value.replace(QStringLiteral("_") + language + QStringLiteral(".htm"), QStringLiteral(".htm"));
        found.insert(m.captured(1) + QLatin1Char('=') + value);
    }
    return found;
}

QString ReadPage(const QString& name) {
    QFile f(QStringLiteral(TARNWICK_SOURCE_DIR "/data/game/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(Language, EveryLanguageHasTheHelpAndAboutPagesWithTheEnglishPagesAnchorsPicturesAndLinks) {
    for (const QString& page : {QStringLiteral("main"), QStringLiteral("about")}) {
        const QString english = ReadPage(page + ".htm");
        ASSERT_FALSE(english.isEmpty());
        for (const QString& language : Languages()) {
            const QString name = page + QLatin1Char('_') + language + ".htm";
            const QString translated = ReadPage(name);
            ASSERT_FALSE(translated.isEmpty()) << "data/game/" << name.toStdString() << " is missing";
            EXPECT_EQ(Structure(translated, language), Structure(english, QString())) << name.toStdString();
            for (const QString& link : {QStringLiteral("main_"), QStringLiteral("about_")}) {
                if (!translated.contains(QStringLiteral("href=\"") + link)) continue;
                EXPECT_TRUE(translated.contains(QStringLiteral("href=\"") + link + language + ".htm"))
                    << name.toStdString() << " links to a page of another language";
            }
            if (page == QLatin1String("about")) {
                EXPECT_TRUE(translated.contains(QStringLiteral("GNU General Public License")))
                    << name.toStdString() << " does not name the licence";
            }
        }
    }
}

// The English page's sentences, one per paragraph, table cell or list item of some length (short
// cells such as key names may rightly stay as they are), with runs of white space made one blank.
std::vector<QString> LongPassages(const QString& html) {
    static const QRegularExpression passage(QStringLiteral("<(p|td|li)>(.*?)</\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    std::vector<QString> found;
    for (auto it = passage.globalMatch(html); it.hasNext();) {
        const QString text = it.next().captured(2).simplified();
        if (text.size() >= 40) found.push_back(text);
    }
    return found;
}

// A section added to the English page and copied into the others untranslated shows a player of
// another language English in the middle of their page.
TEST(Language, NoPassageOfTheEnglishPagesIsLeftUntranslated) {
    for (const QString& page : {QStringLiteral("main"), QStringLiteral("about")}) {
        const std::vector<QString> english = LongPassages(ReadPage(page + ".htm"));
        ASSERT_GT(english.size(), 3u);
        for (const QString& language : Languages()) {
            const QString name = page + QLatin1Char('_') + language + ".htm";
            const QString translated = ReadPage(name).simplified();
            for (const QString& text : english)
                EXPECT_FALSE(translated.contains(text)) << name.toStdString() << " still has: " << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace tarnwick::testing
