// The game's own pictures built into the program (icon, cursors) and the fonts its windows ask for by name.
#pragma once

// Registers the resources of content.qrc (":/tarnwick/icon128.png", ":/tarnwick/cursor137.png",
// ":/tarnwick/cursor138.png"). Call once after the application object exists.
void InitContentResources();

// Maps the face names the Hall of Fame and the hover label ask for ("HandWritten1" to "HandWritten3",
// "vokvokfont") to fonts that the install script puts on the system.
void InstallFontSubstitutions();
