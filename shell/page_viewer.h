// The page viewer for the help and About pages: a resizable dialog filled by a text browser.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace tarnwick {

class PageViewer : public QDialog {
    Q_OBJECT

public:
    // `pagePath`: the page file to show, an absolute path.
    explicit PageViewer(const QString& pagePath, QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return browser_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTextBrowser* browser_;
};

// Runs the viewer modally on `pagePath`.
void RunPageViewer(const QString& pagePath, QWidget* parent);

}  // namespace tarnwick
