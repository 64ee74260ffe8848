// The tile-height dialog: a list of heights 3 to 15 with OK and Cancel.
#pragma once

#include <QDialog>

class QComboBox;

namespace tarnwick {

class TileHeightDialog : public QDialog {
    Q_OBJECT

public:
    TileHeightDialog(int current, QWidget* parent = nullptr);
    QComboBox* List() const { return list_; }
    // The height chosen on OK; the old height when OK found no choice or the dialog was cancelled.
    int Result() const { return result_; }

private:
    void OnOk();

    QComboBox* list_;
    int result_;
};

// Runs the dialog modally; returns the height to use (unchanged when nothing was chosen).
int RunTileHeightDialog(int current, QWidget* parent);

}  // namespace tarnwick
