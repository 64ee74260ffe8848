// Shortcuts as freedesktop desktop entries (".desktop" files).
#pragma once

#include <QString>

namespace pakrun {

// Writes a desktop entry at `linkPath` that starts `target` in `workingDirectory`, named after the link
// file and described by `description`. Returns 0 on success, a negative code when it cannot be written
// or when a path holds a control character, which no entry can name exactly.
int CreateShortcut(const QString& target, const QString& workingDirectory, const QString& linkPath,
                   const QString& description);

// The text of such an entry (exposed for tests and the uninstaller's checks); empty when `target` or
// `workingDirectory` holds a control character. Control characters in the name and description
// other than line feed, tab and carriage return (which are escaped) become spaces.
QString DesktopEntryText(const QString& target, const QString& workingDirectory, const QString& name,
                         const QString& description);

}  // namespace pakrun
