// The texts the player sees, in every language: every one of them goes through a translation, the
// accelerators are unique within each menu, and no dialog cuts a text off.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <map>
#include <memory>

#include "board/commands.h"
#include "board/layout.h"
#include "halloffame/hall_of_fame.h"
#include "render/render_texts.h"
#include "shell/clock_title.h"
#include "shell/game_window.h"
#include "shell/page_viewer.h"
#include "shell/shell_texts.h"
#include "shell/tile_height_dialog.h"
#include "tests/shell/fixture.h"
#include "tests/shell/modal_watcher.h"
#include "tests/support/text_fit.h"
#include "tests/translations/translation_support.h"

namespace tarnwick::testing {
namespace {

// Answers every text the translation files hold with the text between ⟦ ⟧, and nothing else: a
// shown text without the marks never went through a translation, or is missing from the files.
class MarkingTranslator : public QTranslator {
public:
    // Holds (context, source) pairs as read from a .ts file; only those pairs get marked, so a
    // text whose context in the code differs from its context in the files stays unmarked and is
    // reported.
    explicit MarkingTranslator(std::set<std::pair<QString, QString>> known) : known_(std::move(known)) {}
    // The disambiguation and count arguments are ignored, so lookup is by context and source
    // alone.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        // An empty QString means no answer, so Qt falls back to the untranslated source, which
        // then lacks the marks.
        if (!known_.count({QString::fromUtf8(context), text})) return {};
        return QStringLiteral("⟦") + text + QStringLiteral("⟧");
    }
    // It loads no .qm file, so the base class would call it empty and LanguageScope::Loaded would
    // report false.
    bool isEmpty() const override { return false; }

private:
    std::set<std::pair<QString, QString>> known_;
};

// Both ends must carry a mark, so a translated text joined to an untranslated prefix or suffix
// still counts as unmarked.
bool Marked(const QString& text) { return text.startsWith(QStringLiteral("⟦")) && text.endsWith(QStringLiteral("⟧")); }

// The game's own menu entries; the file lists show names from the files, which stay as they are.
bool FromFileList(QAction* a) { return a->data().toInt() >= TilesetFirstId && a->data().toInt() < BackgroundFirstId + 2000; }

// Depth first: the menu bar comes first, then each menu before its own submenus.
void CollectMenus(QWidget* menu, std::vector<QWidget*>& out) {
    out.push_back(menu);
    for (QAction* a : menu->actions())
        if (a->menu()) CollectMenus(a->menu(), out);
}

class ShownTexts : public ::testing::Test {
protected:
    TempWorkDir dir;
    ModalWatcher watch;
    // Declared before `w` so it is destroyed after it, since the window holds a reference to this
    // state.
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    std::unique_ptr<GameWindow> w;

    void Start() {
        dir.Standard();
        w = std::make_unique<GameWindow>(*g);
        ASSERT_TRUE(w->StartUp());
        // Stops the window's clock timer so no timer event runs while the test reads the window's
        // texts.
        w->killTimer(w->ClockTimerId());
    }
    std::vector<QWidget*> Menus() {
        std::vector<QWidget*> menus;
        CollectMenus(w->menuBar(), menus);
        return menus;
    }
};

TEST_F(ShownTexts, EveryMenuTitleDialogAndMessageGoesThroughATranslation) {
    bool ok = false;
    // The scope must exist before Start, because the menus take their texts while the window
    // starts up.
    LanguageScope scope(new MarkingTranslator(Keys(ReadTs(TsPath(QStringLiteral("de")), ok))));
    ASSERT_TRUE(ok);
    Start();
    std::vector<std::string> unmarked;
    auto check = [&](const std::string& where, const QString& text) {
        if (!text.isEmpty() && !Marked(text)) unmarked.push_back(where + ": \"" + text.toStdString() + "\"");
    };
    for (QWidget* menu : Menus())
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !FromFileList(a)) check("menu item", a->text());

    // Each missing word adds its own entry, so one title can be reported up to three times.
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        g->difficulty = difficulty;
        const QString title = QString::fromStdString(FormatTitle(*g, "Small Square"));
        for (const char* word : {"SCORE", "TIME", DifficultyTitleName(difficulty)})
            if (!title.contains(QStringLiteral("⟦%1⟧").arg(QLatin1String(word)))) unmarked.push_back("title: " + title.toStdString());
    }

    // A constant message, its caption, and a message the board puts together from parts.
    static_cast<GameHost&>(*w).ShowMessage(MsgNoGameYet, CaptionQuestion);
    // A layout whose first line is 1200 characters long makes LoadLayout show two boxes, which the
    // watcher records.
    dir.Write("broken.lev", std::string(1200, 'x') + "\n");
    LoadLayout(*g, *w, "broken.lev");
    ASSERT_EQ(watch.boxes.size(), 2u);
    check("message", QString::fromStdString(watch.boxes[0].text));
    check("caption", QString::fromStdString(watch.boxes[0].caption));
    check("message", QString::fromStdString(watch.boxes[1].text));
    // The reason is checked as a marked part within the longer text, which shows it was translated
    // as a text of its own.
    EXPECT_NE(watch.boxes[1].text.find("⟦its first line is longer than 998 characters.⟧"), std::string::npos)
        << watch.boxes[1].text;

    TileHeightDialog height(5);
    NameEntryDialog name;
    HallOfFameDialog fame(*w, SharedScoreDisplay(), -1);
    PageViewer page(dir.Path().string().c_str() + QStringLiteral("/main.htm"));
    // The dialogs are built but not shown, so every label and button is checked, visible or not.
    for (QDialog* d : std::initializer_list<QDialog*>{&height, &name, &fame, &page}) {
        check(d->objectName().toStdString() + " title", d->windowTitle());
        for (QLabel* l : d->findChildren<QLabel*>()) check(d->objectName().toStdString() + " label", l->text());
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            check(d->objectName().toStdString() + " button", b->text());
    }
    // The lambda only runs when the expectation fails, since gtest evaluates what is streamed only
    // then.
    EXPECT_TRUE(unmarked.empty()) << [&] {
        std::string s = "shown without a translation (mark the text, run the tarnwick_lupdate target, translate it):";
        for (const auto& u : unmarked) s += "\n  " + u;
        return s;
    }();
}

TEST_F(ShownTexts, AcceleratorsAreUniqueWithinEveryMenuInEveryLanguage) {
    // The empty entry stands for English, which loads no translation.
    for (const QString& language : QStringList{QString()} + Languages()) {
        SCOPED_TRACE("language " + (language.isEmpty() ? std::string("English") : language.toStdString()));
        LanguageScope scope(language);
        ASSERT_TRUE(language.isEmpty() || scope.Loaded()) << "tarnwick_" << language.toStdString() << ".qm is missing";
        // The window goes before the state it references is replaced; both are rebuilt because
        // menu texts are set as the window starts up.
        w.reset();
        g = std::make_unique<GameState>();
        w = std::make_unique<GameWindow>(*g);
        dir.Standard();
        ASSERT_TRUE(w->StartUp());
        w->killTimer(w->ClockTimerId());
        for (QWidget* menu : Menus()) {
            std::map<int, QString> taken;
            const QString name = menu == w->menuBar() ? QStringLiteral("the menu bar") : menu->windowTitle();
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || FromFileList(a)) continue;
                // The mnemonic is Alt plus the upper-case letter after the single &, so "&game"
                // and "&Game" collide; a text with no mark gives an empty sequence.
                const QKeySequence key = QKeySequence::mnemonic(a->text());
                if (key.isEmpty()) continue;
                const int k = key[0].toCombined();
                EXPECT_FALSE(taken.count(k)) << name.toStdString() << ": \"" << a->text().toStdString() << "\" and \""
                                             << taken[k].toStdString() << "\" share an accelerator";
                taken[k] = a->text();
            }
        }
        // A translated menu bar whose first entry still reads "&Game" means the language never
        // reached the menus.
        if (!language.isEmpty()) {
            EXPECT_NE(w->menuBar()->actions().first()->text(), QStringLiteral("&Game"));
        }
    }
}

TEST_F(ShownTexts, EveryDialogFitsItsTextsInEveryLanguage) {
    dir.Standard();
    for (const QString& language : QStringList{QString()} + Languages()) {
        SCOPED_TRACE("language " + (language.isEmpty() ? std::string("English") : language.toStdString()));
        LanguageScope scope(language);
        NullHost host;
        TileHeightDialog height(5);
        NameEntryDialog name;
        HallOfFameDialog fame(host, SharedScoreDisplay(), -1);
        for (QDialog* d : std::initializer_list<QDialog*>{&height, &name, &fame}) {
            // Shown so that the layouts give the widgets real sizes; TextsCutOff skips widgets
            // that are not visible.
            d->show();
            for (const std::string& cut : testsupport::TextsCutOff(d)) ADD_FAILURE() << cut;
            d->hide();
        }
        // The Hall of Fame paints its title and column headings: each must end before the next column.
        const int client = fame.width();
        const QFontMetrics heading(HallOfFameHeadingFont());
        // Each heading's room runs from its own column to the next, so "Name" gets 240 − 70 = 170
        // pixels and the last column runs to the dialog's width.
        const std::pair<const char*, int> columns[] = {
            {"Nr.", 70 - 20}, {"Name", 240 - 70}, {"Points", 330 - 240}, {"Time", 420 - 330}, {"Game", client - 420}};
        for (const auto& [text, room] : columns) {
            const QString shown = QCoreApplication::translate("HallOfFame", text);
            EXPECT_LE(heading.horizontalAdvance(shown), room) << "Hall of Fame heading \"" << shown.toStdString() << "\"";
        }
        const QString title = QCoreApplication::translate("HallOfFame", "Hall of Fame");
        // With a client width of 600 the title may be up to 600 − 200 = 400 pixels wide.
        EXPECT_LE(QFontMetrics(HallOfFameTitleFont()).horizontalAdvance(title), client - (client - 200) / 2)
            << "Hall of Fame title \"" << title.toStdString() << "\"";
        // The pause text starts a quarter across the smallest board.
        const QString pause = QCoreApplication::translate("Board", PauseText);
        // The bound is three quarters of 1024, that is 768 pixels.
        EXPECT_LE(QFontMetrics(QGuiApplication::font()).horizontalAdvance(pause), 1024 * 3 / 4) << pause.toStdString();
    }
}

}  // namespace
}  // namespace tarnwick::testing
