// The page viewer: the page fills the width and all but a 20-pixel strip at the bottom.
#include "shell/page_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include "board/regular_file.h"
#include "shell/shell_texts.h"

namespace tarnwick {

namespace {

// The pages and their pictures are small; a larger file is not shown.
constexpr size_t PageFileLimit = 16u << 20;

// A browser that reads local pages and pictures only from regular files, so that a FIFO or device
// named like a page or a picture is shown as missing instead of holding the game on its open.
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        QUrl url = name;
        if (url.isRelative() && !source().isEmpty()) url = source().resolved(url);
        if (!url.isLocalFile() && !url.scheme().isEmpty()) return QTextBrowser::loadResource(type, name);
        const QString file = url.isLocalFile() ? url.toLocalFile() : url.path();
        std::string bytes;
        // Empty data, not an empty answer: on an empty answer the document would open the file itself.
        if (ReadRegularFile(QFile::encodeName(file).toStdString(), PageFileLimit, bytes) != WholeFile::Read)
            return QByteArray();
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
};

}  // namespace

PageViewer::PageViewer(const QString& pagePath, QWidget* parent) : QDialog(parent) {
    setObjectName("dialog160");
    setWindowTitle(QCoreApplication::translate("Dialog", PageViewerTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    resize(579, 413);  // 386 by 254 dialog units
    browser_ = new PageBrowser(this);
    browser_->setObjectName("control1023");
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);
    auto* ok = new QPushButton(QCoreApplication::translate("Dialog", "&Ok"), this);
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
