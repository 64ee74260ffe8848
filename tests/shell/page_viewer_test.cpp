// The page viewer reads pages and their pictures from regular files only: a FIFO, directory or
// device named like one shows as missing, at once, and an ordinary page still shows its picture.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QPixmap>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/page_viewer.h"
#include "tests/support/fifo_guard.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

TEST(PageViewerFiles, SpecialFilesShowAsMissingAtOnce) {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-pages-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "fifo.htm").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo.png").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.htm");
    fs::create_symlink("/dev/null", dir / "device.htm");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "real.png").string())));
    for (const char* name : {"real", "fifo"}) {
        std::ofstream(dir / (std::string(name) + "-picture.htm"))
            << "<html><body><p>Page</p><img src=\"" << name << ".png\"></body></html>";
    }
    testing::FifoGuard guard({(dir / "fifo.htm").string(), (dir / "fifo.png").string()});

    for (const char* name : {"fifo.htm", "folder.htm", "device.htm"}) {
        SCOPED_TRACE(name);
        std::string text = "unset";
        EXPECT_TRUE(guard.ReturnsAtOnce([&] {
            PageViewer viewer(QString::fromStdString((dir / name).string()));
            text = viewer.Browser()->toPlainText().toStdString();
        }));
        EXPECT_EQ(text, "");
    }

    // A page's picture is read through the same door; a FIFO in its place is a missing picture.
    for (const auto& [page, shown] : {std::pair<const char*, bool>{"real-picture.htm", true}, {"fifo-picture.htm", false}}) {
        SCOPED_TRACE(page);
        bool loaded = !shown;
        std::string text;
        EXPECT_TRUE(guard.ReturnsAtOnce([&] {
            PageViewer viewer(QString::fromStdString((dir / page).string()));
            QTextBrowser* b = viewer.Browser();
            text = b->toPlainText().toStdString();
            const QVariant image = b->document()->resource(QTextDocument::ImageResource,
                                                           QUrl(shown ? "real.png" : "fifo.png"));
            // The document keeps a picture it could decode (as a pixmap on a widget); data it could
            // not decode stays as the bytes it was given.
            loaded = image.typeId() == QMetaType::QPixmap ? !image.value<QPixmap>().isNull()
                                                          : !image.toByteArray().isEmpty();
        }));
        EXPECT_NE(text.find("Page"), std::string::npos);
        EXPECT_EQ(loaded, shown);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnwick
