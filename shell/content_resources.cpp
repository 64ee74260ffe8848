// Registers the built-in pictures and maps the game's font names to installed fonts.
#include "shell/content_resources.h"

#include <QFont>
#include <QStringList>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace; the resource lives in a static library,
// so it is not registered until this runs.
static void InitContentResourcesImpl() { Q_INIT_RESOURCE(content); }

void InitContentResources() { InitContentResourcesImpl(); }

void InstallFontSubstitutions() {
    // Handwriting faces for the Hall of Fame: rows in a plain, readable hand; title and headings in a
    // script. Each list ends in a face that every install has, so the table always draws.
    QFont::insertSubstitutions("HandWritten1", {"Comic Neue", "Purisa", "DejaVu Sans"});
    QFont::insertSubstitutions("HandWritten2", {"Dancing Script", "Purisa", "DejaVu Serif"});
    QFont::insertSubstitutions("HandWritten3", {"Dancing Script", "Comic Neue", "DejaVu Serif"});
    // The hover label: a clear sans face.
    QFont::insertSubstitutions("vokvokfont", {"DejaVu Sans", "Liberation Sans"});
}
