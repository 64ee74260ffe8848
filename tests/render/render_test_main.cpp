// Runs the picture and painter suites inside a QApplication (fonts and widgets need one).
#include <QApplication>

#include <gtest/gtest.h>

#include "render/render_resources.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    tarnwick::InitRenderResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
