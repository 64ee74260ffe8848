// The page viewer: the page fills the width and all but a 20-pixel strip at the bottom.
#include "shell/page_viewer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include "shell/shell_texts.h"

namespace tarnwick {

PageViewer::PageViewer(const QString& pagePath, QWidget* parent) : QDialog(parent) {
    setObjectName("dialog160");
    setWindowTitle(PageViewerTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    resize(579, 413);  // 386 by 254 dialog units
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("control1023");
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);
    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("control1");
    ok->setDefault(true);
    ok->hide();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    browser_->setSource(QUrl::fromLocalFile(pagePath));
}

void PageViewer::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    browser_->setFocus();
}

void PageViewer::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    browser_->setGeometry(0, 0, width(), height() - 20 > 0 ? height() - 20 : 0);
}

void PageViewer::keyPressEvent(QKeyEvent* e) {
    // The hidden default button closes the viewer on Enter, as Escape does.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void RunPageViewer(const QString& pagePath, QWidget* parent) {
    PageViewer viewer(pagePath, parent);
    // Maximized; without a window manager the request alone does nothing, so the viewer also
    // takes the screen's work area itself.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        viewer.setGeometry(screen->availableGeometry());
    viewer.setWindowState(Qt::WindowMaximized);
    viewer.exec();
}

}  // namespace tarnwick
