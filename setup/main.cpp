// The installer program: moves the package it was unpacked from into a program folder.
#include <QApplication>

#include "setup_platform.h"
#include "wizard.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    pakrun::SetupPlatform platform;
    return pakrun::RunSetup(platform);
}
