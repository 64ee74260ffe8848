// Answers the modal boxes a test provokes and records what they said.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct SeenBox {
    std::string caption;
    std::string text;
};

// Looks for the active modal widget every few milliseconds: message boxes are recorded and
// answered with their default (or `answer`), other dialogs go to `onDialog` or are rejected.
class ModalWatcher {
public:
    ModalWatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    std::vector<SeenBox> boxes;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    std::function<void(QDialog*)> onDialog;

    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& b : boxes) t.push_back(b.text);
        return t;
    }

private:
    void Poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            boxes.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
            QAbstractButton* b = answer != QMessageBox::NoButton ? box->button(answer) : nullptr;
            if (!b) b = box->defaultButton();
            if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
            if (b) b->click();
            return;
        }
        if (auto* d = qobject_cast<QDialog*>(w)) {
            if (onDialog)
                onDialog(d);
            else
                d->reject();
        }
    }

    QTimer timer_;
};

}  // namespace tarnwick::testing
