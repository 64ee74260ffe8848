// The end of a game headless: name entry answered by a timer, the recorded result, the Hall of
// Fame window with its highlighted row, the order of messages, and where the window paints.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "board/game_state.h"
#include "board/play.h"
#include "halloffame/hall_of_fame.h"
#include "tests/board/hand_board.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

const QRgb Highlight = qRgb(129, 5, 43);
const QRgb Entry = qRgb(100, 10, 99);
const QRgb Paper = qRgb(246, 236, 214);

void EnsureApp() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "halloffame_window_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// The main window as the shell makes it: its end-of-game step is the Hall of Fame's.
class WindowHost : public testing::FakeHost {
public:
    void EndOfGame(GameState& g) override { EndOfGameScores(g, *this, nullptr, layoutName, table); }
    std::string layoutName = "Dragon";
    ScoreDisplay table;
};

// Answers the modal dialogs as they open: the name entry by `answerName`, the Hall of Fame by
// taking its picture and pressing its button.
struct DialogScript {
    std::function<void(QDialog*)> answerName = [](QDialog* d) {
        d->findChild<QPushButton*>("control1")->click();
    };
    std::vector<std::string> opened;
    int highlight = -2;
    QImage shot;

    void Run(const std::function<void()>& body) {
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            opened.push_back(dialog->objectName().toStdString());
            if (dialog->objectName() == "dialog139") {
                answerName(dialog);
            } else if (auto* hof = qobject_cast<HallOfFameDialog*>(dialog)) {
                highlight = hof->HighlightRow();
                shot = hof->grab().toImage().convertToFormat(QImage::Format_RGB32);
                hof->findChild<QPushButton*>("control1")->click();
            } else {
                dialog->reject();
            }
        });
        timer.start();
        body();
        timer.stop();
    }
};

// Pixels of exactly `colour` in row `i` of the entries, left of the window's button.
int RowPixels(const QImage& image, int i, QRgb colour) {
    int n = 0;
    for (int y = 130 + 30 * i; y < 130 + 30 * i + 30 && y < image.height(); ++y) {
        for (int x = 0; x < 530 && x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}

std::string TenEntries() {
    std::string out;
    const int points[] = {900, 800, 700, 600, 500, 400, 300, 200, 100, 50};
    for (int i = 0; i < 10; ++i) {
        out += std::to_string(i + 1) + "\nPlayer" + std::to_string(i + 1) + "\n" +
               std::to_string(points[i]) + "\n" + std::to_string(i) + ":" + std::to_string(7 * i) +
               "\nPyramid\n";
    }
    return out;
}

class HallOfFameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        char pattern[] = "/tmp/hof_windowXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir));
        // A small cream picture standing in for the real one.
        QImage rose(640, 480, QImage::Format_RGB32);
        rose.fill(Paper);
        ASSERT_TRUE(rose.save("rose.b", "JPEG", 95));
    }
    void TearDown() override {
        QDir::setCurrent(previous);
        fs::remove_all(dir);
    }
    void WriteScores(const std::string& bytes) {
        std::ofstream("scores.dat", std::ios::binary) << bytes;
    }
    std::string ReadScores() {
        std::ifstream in("scores.dat", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string dir;
    QString previous;
    WindowHost host;
};

TEST_F(HallOfFameWindow, WonGameRecordsTheNameAndHighlightsItsRow) {
    WriteScores(TenEntries());
    GameState g;
    g.score = 650;
    g.clockTicks = 7000000;
    g.deadlineTicks = g.clockTicks + 125000;
    DialogScript script;
    script.answerName = [](QDialog* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("control1003"), "Ana");
        d->findChild<QPushButton*>("control1")->click();
    };
    script.Run([&] { host.EndOfGame(g); });

    EXPECT_EQ(script.opened, (std::vector<std::string>{"dialog139", "dialog135"}));
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.lastPlace, 4);
    EXPECT_EQ(g.entryJustInserted, 1);
    EXPECT_TRUE(host.messages.empty());
    const std::string file = ReadScores();
    EXPECT_NE(file.find("3\nPlayer3\n700\n2:14\nPyramid\n4\nAna\n650\n2:5\nDragon\n5\nPlayer4\n600\n"),
              std::string::npos);
    EXPECT_EQ(file.find("Player10"), std::string::npos);
    EXPECT_FALSE(fs::exists("scores.tmp"));

    ASSERT_EQ(host.table.count, 10);
    EXPECT_STREQ(host.table.entries[3].name, "Ana");
    EXPECT_EQ(script.highlight, 3);
    ASSERT_FALSE(script.shot.isNull());
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        if (i == 3) {
            EXPECT_GT(RowPixels(script.shot, i, Highlight), 20);
            EXPECT_EQ(RowPixels(script.shot, i, Entry), 0);
        } else {
            EXPECT_GT(RowPixels(script.shot, i, Entry), 20);
            EXPECT_EQ(RowPixels(script.shot, i, Highlight), 0);
        }
    }

    // Opened again from the menu, the window still marks the latest result.
    DialogScript menu;
    menu.Run([&] { ShowHallOfFame(g, host, nullptr, host.table); });
    EXPECT_EQ(menu.highlight, 3);
}

// The whole way from the click that removes the last pair: win and bonus messages, the name,
// the recorded entry with the score after the bonus, the window marking it, the score cleared.
TEST_F(HallOfFameWindow, LastPairClickedLeadsToTheRecordedEntry) {
    WriteScores(TenEntries());
    auto g = testing::EmptyGame();
    const int32_t faces[] = {5, 5};
    testing::AddRow(*g, faces);
    g->difficulty = 1;
    g->timeLimitSeconds = 300;
    g->deadlineTicks = 400000;
    g->clockTicks = 300000;  // 100 s used: 1 point for the pair and 200 bonus
    g->soundOn = 0;
    DialogScript script;
    script.answerName = [](QDialog* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("control1003"), "Winner");
        d->findChild<QPushButton*>("control1")->click();
    };
    script.Run([&] {
        for (int slot = 0; slot < 2; ++slot) {
            int32_t px = 0, py = 0;
            testing::ClickPoint(*g, TileRef{0, slot}, px, py);
            OnBoardClick(*g, host, px, py);
        }
    });
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[2].text, "You get 200 points bonus !");
    EXPECT_EQ(script.opened, (std::vector<std::string>{"dialog139", "dialog135"}));
    EXPECT_NE(ReadScores().find("7\nPlayer7\n300\n6:42\nPyramid\n8\nWinner\n201\n1:40\nDragon\n9\nPlayer8\n"),
              std::string::npos);
    EXPECT_EQ(script.highlight, 7);
    EXPECT_GT(RowPixels(script.shot, 7, Highlight), 20);
    EXPECT_EQ(g->score, 0);
}

TEST_F(HallOfFameWindow, NameEntryKeepsTwentyCharactersAndOnlyOnOk) {
    struct Case {
        const char* typed;
        std::function<void(QDialog*)> close;
        std::string recorded;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxy",
         [](QDialog* d) { d->findChild<QPushButton*>("control1")->click(); },
         "abcdefghijklmnopqrst"},
        {"Ana Maria", [](QDialog* d) { QTest::keyClick(d->findChild<QLineEdit*>("control1003"), Qt::Key_Return); },
         "Ana Maria"},
        {"Bob", [](QDialog* d) { d->findChild<QPushButton*>("control2")->click(); }, ""},
        {"Bob", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        WriteScores(EmptyScoreTable());
        GameState g;
        g.score = 10;
        DialogScript script;
        script.answerName = [&](QDialog* d) {
            QTest::keyClicks(d->findChild<QLineEdit*>("control1003"), c.typed);
            c.close(d);
        };
        script.Run([&] { host.EndOfGame(g); });
        EXPECT_EQ(script.opened, (std::vector<std::string>{"dialog139", "dialog135"}));
        EXPECT_EQ(ReadScores().rfind("1\n" + c.recorded + "\n10\n0:0\nDragon\n2\n\n0\n", 0), 0u);
        EXPECT_EQ(host.table.entries[0].name, c.recorded);
        EXPECT_EQ(script.highlight, 0);
        EXPECT_GT(RowPixels(script.shot, 0, Highlight), 0);
    }
}

TEST_F(HallOfFameWindow, ScoresThatEarnNoPlaceAreToldSo) {
    // A missing table: the three messages in order, then the window with nothing to show.
    GameState g;
    g.score = 40;
    g.entryJustInserted = 1;  // an earlier game was recorded
    g.lastPlace = 2;
    DialogScript script;
    script.Run([&] { host.EndOfGame(g); });
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0].text, "Cannot open file for reading!");
    EXPECT_EQ(host.messages[1].text,
              "          You've got 40 points ! \n The score is not enough to be in Hall Of Fame!\n");
    EXPECT_EQ(host.messages[1].caption, "");
    EXPECT_EQ(host.messages[1].owner, MessageOwner::MainWindow);
    EXPECT_EQ(host.messages[2].text, "Nu pot deschide fisierul ce contine clasamentul!");
    EXPECT_EQ(script.opened, (std::vector<std::string>{"dialog135"}));
    EXPECT_EQ(g.lastPlace, -1);
    EXPECT_EQ(script.highlight, -1);
    EXPECT_EQ(g.score, 0);
    EXPECT_FALSE(fs::exists("scores.dat"));

    // A full table and a score below it: one message, no row marked.
    host.messages.clear();
    WriteScores(TenEntries());
    g.score = 49;
    DialogScript full;
    full.Run([&] { host.EndOfGame(g); });
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "          You've got 49 points ! \n The score is not enough to be in Hall Of Fame!\n");
    EXPECT_EQ(g.lastPlace, 0);
    EXPECT_EQ(full.highlight, -1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(RowPixels(full.shot, i, Highlight), 0) << i;
    EXPECT_EQ(ReadScores(), TenEntries());
}

TEST_F(HallOfFameWindow, MenuBeforeAnyGameHighlightsNothing) {
    WriteScores(TenEntries());
    GameState g;
    DialogScript script;
    script.Run([&] { ShowHallOfFame(g, host, nullptr, host.table); });
    EXPECT_EQ(script.highlight, -1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_GT(RowPixels(script.shot, i, Entry), 20) << i;
        EXPECT_EQ(RowPixels(script.shot, i, Highlight), 0) << i;
    }
    EXPECT_TRUE(host.messages.empty());
}

// Where the window paints: the title follows the client width (halved toward zero), the
// picture stays unscaled and a larger client area shows blank pixels beyond it.
TEST_F(HallOfFameWindow, TitleAndPictureFollowTheClientSize) {
    ScoreDisplay table;
    HallOfFameDialog dialog(host, table, -1);
    auto titlePixels = [](const QImage& image, int x, int y) {
        return x >= 0 && x < image.width() && (image.pixel(x, y) & 0xFFFFFF) == 0;
    };
    // (width, width it is compared with, shift of the title between the two)
    struct Case {
        int width, other, shift;
    } cases[] = {{150, 300, 75}, {99, 301, 100}, {300, 500, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        QImage a = dialog.Compose(QSize(c.width, 400));
        QImage b = dialog.Compose(QSize(c.other, 400));
        int black = 0;
        for (int y = 45; y < 90; ++y) {
            for (int x = 0; x < c.width; ++x) {
                EXPECT_EQ(titlePixels(a, x, y), titlePixels(b, x + c.shift, y)) << x << "," << y;
                black += titlePixels(a, x, y);
            }
        }
        EXPECT_GT(black, 0);
    }
    QImage wide = dialog.Compose(QSize(800, 600));
    QColor paper = QColor(wide.pixel(10, 300));
    EXPECT_NEAR(paper.red(), qRed(Paper), 3);
    EXPECT_NEAR(paper.blue(), qBlue(Paper), 3);
    EXPECT_EQ(wide.pixel(700, 300) & 0xFFFFFF, 0u);
    EXPECT_EQ(wide.pixel(300, 550) & 0xFFFFFF, 0u);

    // Without a picture the window is drawn on blank pixels.
    fs::remove("rose.b");
    QImage bare = dialog.Compose(QSize(594, 445));
    EXPECT_EQ(bare.pixel(10, 300) & 0xFFFFFF, 0u);
}

// The title and the five headings, each at its place in its font and colour: the window's text
// pixels are exactly those of the texts drawn alone.
TEST_F(HallOfFameWindow, TitleAndHeadingsReadAsWritten) {
    ScoreDisplay table;
    HallOfFameDialog dialog(host, table, -1);
    // The client area that the picture covers; the surface beyond it stays blank.
    const QImage shot = dialog.Compose(QSize(640, 480)).copy(0, 0, 640, 480).convertToFormat(QImage::Format_RGB32);
    QImage expected(shot.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        auto write = [&](const QFont& font, QRgb colour, int x, int top, const char* text) {
            p.setFont(font);
            p.setPen(QColor::fromRgb(colour));
            p.drawText(QPoint(x, top + p.fontMetrics().ascent()), QString::fromLatin1(text));
        };
        write(HallOfFameTitleFont(), qRgb(0, 0, 0), (640 - 200) / 2, 50, "Hall of Fame");
        const std::pair<int, const char*> headings[] = {
            {20, "Nr."}, {70, "Name"}, {240, "Points"}, {330, "Time"}, {420, "Game"}};
        for (const auto& [x, text] : headings) write(HallOfFameHeadingFont(), Highlight, x, 100, text);
    }
    int mismatched = 0, textPixels = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            for (QRgb colour : {qRgb(0, 0, 0), Highlight}) {
                const bool inShot = (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
                const bool inExpected = (expected.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
                mismatched += inShot != inExpected;
                textPixels += inExpected;
            }
        }
    }
    EXPECT_EQ(mismatched, 0);
    EXPECT_GT(textPixels, 300);
}

TEST_F(HallOfFameWindow, NameEntryGreetingAndPrompt) {
    NameEntryDialog dialog;
    std::vector<std::string> texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "                      CONGRATULATIONS!\n"
                         "    You've got a high score, so you may figure in\n"
                         "                            HALL OF FAME!",
                         "Please type your name below:"}));
    // The prompt names the field for a screen reader; the field has the focus, OK is the default.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog.findChild<QLineEdit*>("control1003"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "Please type your name below:");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("control1")->isDefault());
}

// The painted table is read out from the window's and its button's descriptions.
TEST_F(HallOfFameWindow, TableIsReadableByAScreenReader) {
    ScoreDisplay table;
    table.count = 2;
    const char* rows[2][5] = {{"1", "Kim", "312", "0:48", "Small"}, {"2", "Ana\xc3\xafs", "7", "3:5", "Cat"}};
    for (int i = 0; i < 2; ++i) {
        ScoreEntry& e = table.entries[static_cast<size_t>(i)];
        std::snprintf(e.place, sizeof e.place, "%s", rows[i][0]);
        std::snprintf(e.name, sizeof e.name, "%s", rows[i][1]);
        std::snprintf(e.points, sizeof e.points, "%s", rows[i][2]);
        std::snprintf(e.time, sizeof e.time, "%s", rows[i][3]);
        std::snprintf(e.game, sizeof e.game, "%s", rows[i][4]);
    }
    HallOfFameDialog dialog(host, table, 0);
    const QString spoken = QString::fromUtf8("1. Kim, 312 points, time 0:48, Small. 2. Ana\xc3\xafs, 7 points, time 3:5, Cat.");
    EXPECT_EQ(dialog.accessibleDescription(), spoken);
    EXPECT_EQ(dialog.findChild<QPushButton*>("control1")->accessibleDescription(), spoken);
    EXPECT_EQ(HallOfFameDialog::SpokenTable(ScoreDisplay{}), "No results yet.");
}

// On a screen with two device pixels per pixel the window is composed at that density: the picture
// from "rose@2x.b" pixel for pixel (the ordinary one stretched when it is missing), the texts drawn
// with twice the pixels, and the blank area beyond the picture where the doubled one lies.
TEST_F(HallOfFameWindow, ComposedAtTheScreensDensity) {
    ScoreDisplay table;
    HallOfFameDialog dialog(host, table, -1);
    QImage dense(1280, 960, QImage::Format_RGB32);
    dense.fill(qRgb(40, 120, 200));
    for (int y = 0; y < 960; ++y) dense.setPixel(301, y, qRgb(255, 255, 255));  // one device pixel wide
    ASSERT_TRUE(dense.save("rose@2x.b", "JPEG", 100));

    const QImage one = dialog.Compose(QSize(800, 600));
    const QImage two = dialog.Compose(QSize(800, 600), 2);
    ASSERT_EQ(two.size(), one.size() * 2);
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    EXPECT_NEAR(qBlue(two.pixel(20, 600)), 200, 8);
    // The thin line kept, not stretched over its neighbours.
    EXPECT_GT(qRed(two.pixel(301, 600)), qRed(two.pixel(303, 600)) + 120);
    EXPECT_GT(qRed(two.pixel(301, 600)), qRed(two.pixel(299, 600)) + 120);
    EXPECT_EQ(two.pixel(1400, 600) & 0xFFFFFF, 0u);   // beyond the 640-pixel picture
    // The title's pixels cover about four times as many device pixels as at ratio 1.
    auto dark = [](const QImage& image, int scale) {
        int n = 0;
        for (int y = 45 * scale; y < 90 * scale; ++y)
            for (int x = 0; x < 600 * scale; ++x) n += qRed(image.pixel(x, y)) < 20 && qBlue(image.pixel(x, y)) < 20;
        return n;
    };
    fs::remove("rose@2x.b");
    const QImage stretched = dialog.Compose(QSize(800, 600), 2);
    EXPECT_NEAR(qRed(stretched.pixel(20, 600)), qRed(Paper), 4);
    const int a = dark(one, 1), b = dark(stretched, 2);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 3 * a);
    EXPECT_LT(b, 5 * a);
}

}  // namespace
}  // namespace tarnwick
