// The saved-game commands through their file dialogs: set-up, save and load by a typed name,
// cancel, and the return to the start-up directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVariant>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "board/layout.h"
#include "board/savegame.h"
#include "shell/savegame_dialogs.h"
#include "tests/shell/fixture.h"
#include "tests/shell/modal_watcher.h"
#include "tests/support/fake_host.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

TEST(SavedGameDialogs, SetUp) {
    testing::TempWorkDir dir;
    auto save = MakeSavedGameDialog(nullptr, SavedGameDialog::Save);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->defaultSuffix(), "twk");
    EXPECT_EQ(save->nameFilters(), (QStringList{"Tarnwick files (*.twk)", "All files (*)"}));
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(fs::path(save->directory().absolutePath().toStdString()), fs::current_path());
    auto load = MakeSavedGameDialog(nullptr, SavedGameDialog::Load);
    EXPECT_EQ(load->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(load->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(load->nameFilters(), save->nameFilters());
}

class SavedGameCommands : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Tileset("stone.til", "Stone set", 4);
        dir.Layout("row.lev", "Row", 4, 90, 60, 30);
        g = std::make_unique<GameState>();
        g->boardWidth = 1024;
        g->boardHeight = 768;
        ASSERT_TRUE(LoadLayout(*g, host, "row.lev"));
        SortLayerTiles(*g);
        CopyPath(g->layoutPath, "row.lev");
        CopyPath(g->tilesetPath, "stone.til");
        CopyPath(g->tilesetImagePath, "stone.f1");
        for (int k = 0; k < 4; ++k) g->tiles[0][k] = {g->tiles[0][k].x, g->tiles[0][k].y, 48, 66, k / 2, 1};
        g->tilesLeft = 4;
        g->score = 12;
        g->gameStarted = 1;
        std::snprintf(g->startDirectory, sizeof g->startDirectory, "%s", dir.Path().c_str());
        fs::create_directory(dir.Path() / "elsewhere");
    }
    // Answers the next file dialog with `name` typed in, or cancels it; the dialog may have moved
    // the working directory.
    void Answer(const std::string& name) {
        watcher.onDialog = [this, name](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(fd, nullptr);
            if (fd->property("answered").toBool()) return;
            fd->setProperty("answered", true);
            ++dialogs;
            fs::current_path(dir.Path() / "elsewhere");
            // Answered from a fresh event, so that the watcher can answer a question it raises.
            QTimer::singleShot(0, fd, [fd, name] {
                if (!name.empty()) {
                    // Typed into the name box, as a player would.
                    auto* edit = fd->findChild<QLineEdit*>("fileNameEdit");
                    ASSERT_NE(edit, nullptr);
                    edit->setText(QString::fromStdString(name));
                    static_cast<QDialog*>(fd)->accept();  // QFileDialog::accept, with its checks
                }
                if (fd->isVisible()) fd->reject();  // cancelled, or replacing a file declined
            });
        };
    }

    testing::TempWorkDir dir;
    testing::ModalWatcher watcher;
    testing::FakeHost host;
    std::unique_ptr<GameState> g;
    Tileset tileset;
    int dialogs = 0;
};

TEST_F(SavedGameCommands, SaveAndLoadByTypedName) {
    Answer((dir.Path() / "mine").string());
    RunSaveGameCommand(nullptr, *g, host);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(dir.Exists("mine.twk"));  // the suffix is added to a bare name
    EXPECT_EQ(fs::current_path(), dir.Path());
    EXPECT_TRUE(host.messages.empty());

    // Saving over it asks first; declined (and the dialog then cancelled), the older file stays.
    const std::string first = dir.Read("mine.twk");
    g->score = 40;
    Answer((dir.Path() / "mine.twk").string());
    watcher.answer = QMessageBox::No;
    RunSaveGameCommand(nullptr, *g, host);
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_NE(watcher.boxes[0].text.find("already exists"), std::string::npos) << watcher.boxes[0].text;
    EXPECT_EQ(dir.Read("mine.twk"), first);
    g->score = 12;

    auto loaded = std::make_unique<GameState>();
    loaded->boardWidth = 1024;
    loaded->boardHeight = 768;
    loaded->paused = 1;
    std::snprintf(loaded->startDirectory, sizeof loaded->startDirectory, "%s", dir.Path().c_str());
    Answer((dir.Path() / "mine.twk").string());
    RunLoadGameCommand(nullptr, *loaded, host, tileset);
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(fs::current_path(), dir.Path());
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    EXPECT_EQ(loaded->gameStarted, 1);
    EXPECT_EQ(loaded->score, 12);
    EXPECT_EQ(loaded->paused, 0);
    EXPECT_EQ(tileset.entryCount, 4);
}

TEST_F(SavedGameCommands, CancelAndGuards) {
    Answer("");
    RunSaveGameCommand(nullptr, *g, host);
    g->paused = 1;
    auto before = std::make_unique<GameState>(*g);
    RunLoadGameCommand(nullptr, *g, host, tileset);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(fs::current_path(), dir.Path());
    EXPECT_EQ(g->paused, 0);  // the load command ends a pause even when cancelled
    EXPECT_EQ(g->score, before->score);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(fs::exists(dir.Path() / "elsewhere" / ".twk"));

    // No dialog at all while training or the demo runs.
    g->trainingActive = 1;
    RunSaveGameCommand(nullptr, *g, host);
    g->trainingActive = 0;
    g->demoRunning = 1;
    RunSaveGameCommand(nullptr, *g, host);
    RunLoadGameCommand(nullptr, *g, host, tileset);
    EXPECT_EQ(dialogs, 2);
}

}  // namespace
}  // namespace tarnwick
