// File dialogs of the saved-game commands; the saving and loading themselves live in the board.
#include "shell/savegame_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include <string>

#include "board/savegame.h"

namespace tarnwick {
namespace {

// File dialogs may move the working directory; data files are found relative to the start-up one.
void ReturnToStartDirectory(const GameState& g) {
    if (g.startDirectory[0] != '\0') QDir::setCurrent(QString::fromLocal8Bit(g.startDirectory));
}

// The chosen path in the file system's encoding, or empty when the dialog was cancelled.
std::string ChooseFile(QWidget* parent, SavedGameDialog kind, const GameState& g) {
    std::unique_ptr<QFileDialog> dialog = MakeSavedGameDialog(parent, kind);
    std::string chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = QFile::encodeName(dialog->selectedFiles().first()).toStdString();
    ReturnToStartDirectory(g);
    return chosen;
}

}  // namespace

std::unique_ptr<QFileDialog> MakeSavedGameDialog(QWidget* parent, SavedGameDialog kind) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setDirectory(QDir::currentPath());
    dialog->setNameFilters(QCoreApplication::translate("Dialog", SavedGameFilter).split(QStringLiteral(";;")));
    dialog->setDefaultSuffix(QString::fromLatin1(SavedGameSuffix));
    if (kind == SavedGameDialog::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

void RunSaveGameCommand(QWidget* parent, GameState& g, GameHost& host) {
    if (!CanSaveGame(g)) return;
    const std::string path = ChooseFile(parent, SavedGameDialog::Save, g);
    if (path.empty()) return;
    SaveGame(g, host, path);
}

void RunLoadGameCommand(QWidget* parent, GameState& g, GameHost& host, Tileset& tileset) {
    if (g.paused == 1) g.paused = 0;
    if (!CanLoadGame(g)) return;
    const std::string path = ChooseFile(parent, SavedGameDialog::Load, g);
    if (path.empty()) return;
    LoadGame(g, host, tileset, path);
}

}  // namespace tarnwick
