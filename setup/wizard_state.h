// The wizard's state for one run of the installer, shared by the pages and the install actions.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include "setup_strings.h"

namespace pakrun {

struct WizardState {
    SetupStrings strings;
    QString sourceDirectory;    // the current directory at start: the unpacked package
    QString baseDirectory;      // where the program folder is made
    QString programFolder;      // the program folder's name
    QString destinationPath;    // the full destination directory
    bool addToStartMenu = false;
    bool addDesktopShortcut = false;
    int sourceFileCount = 0;    // files to move: the range of the overall progress bar
    QImage pageImage;           // welcome, destination and shortcuts pages
    QImage progressImage;       // progress page
    QPixmap welcomeIcon;        // welcome page
};

// The destination for a base directory and a folder name: the base, a separator unless the base is
// non-empty and already ends with one, then the folder.
QString ComposeDestination(const QString& baseDirectory, const QString& folder);

}  // namespace pakrun
