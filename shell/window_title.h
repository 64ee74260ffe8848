// Keeps the title that the desktop shows empty for a window whose own title is empty.
#pragma once

class QWidget;

namespace tarnwick {

// Qt hands the window system the application's name in place of an empty window title, so the
// desktop would show "tarnwick" where the game means no text at all. Installed on the
// application, this filter writes the empty title back to the window system for every window
// and dialog whose title is empty, each time one is shown or its title changes. It works on the
// X11 platform; elsewhere it does nothing.
void InstallEmptyTitleKeeper();

// Writes an empty title to the window system for `w` when `w` is a shown-or-created window or
// dialog with an empty title, on X11. True when it wrote.
bool ClearNativeTitleIfEmpty(QWidget* w);

}  // namespace tarnwick
