// The tile-height dialog. The list offers only the heights 3 to 15, so no other value can be chosen.
#include "shell/tile_height_dialog.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "shell/shell_texts.h"

namespace tarnwick {

TileHeightDialog::TileHeightDialog(int current, QWidget* parent) : QDialog(parent), result_(current) {
    setObjectName("dialog167");
    setWindowTitle(QCoreApplication::translate("Dialog", TileHeightTitle));
    list_ = new QComboBox(this);
    list_->setObjectName("control1033");
    for (int h = 3; h <= 15; ++h) list_->addItem(QString::number(h));
    // The list opens on the current height when it is one of its items, else on no item.
    list_->setCurrentIndex(list_->findText(QString::number(current)));
    auto* ok = new QPushButton(QCoreApplication::translate("Dialog", "OK"), this);
    ok->setObjectName("control1");
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("Dialog", "Cancel"), this);
    cancel->setObjectName("control2");
    auto* row = new QHBoxLayout(this);
    row->addWidget(list_, 1);
    row->addWidget(ok);
    row->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &TileHeightDialog::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TileHeightDialog::OnOk() {
    const QString text = list_->currentText().left(19);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (text.isEmpty() || !ok || value == 0) {
        reject();
        return;
    }
    result_ = value;
    accept();
}

int RunTileHeightDialog(int current, QWidget* parent) {
    TileHeightDialog d(current, parent);
    d.exec();
    return d.Result();
}

}  // namespace tarnwick
