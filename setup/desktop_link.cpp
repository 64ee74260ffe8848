// Writes desktop entries: Name, Exec, Path and Comment stand for a link's name, target, working
// directory and description.
#include "desktop_link.h"

#include <QFileInfo>
#include <QSaveFile>

namespace pakrun {

namespace {

bool IsOtherControl(QChar c)
{
    return (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t') && c != QLatin1Char('\r')) ||
           c.unicode() == 0x7f;
}

// Escapes a string value of a desktop entry. Values may hold no control characters: line feed, tab
// and carriage return have escapes, any other (which no escape can express) becomes a space.
QString EscapeValue(const QString& v)
{
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c == QLatin1Char('\\')) out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n')) out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t')) out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r')) out += QLatin1String("\\r");
        else if ((c == QLatin1Char(' ') || IsOtherControl(c)) && i == 0) out += QLatin1String("\\s");
        else if (IsOtherControl(c)) out += QLatin1Char(' ');
        else out += c;
    }
    return out;
}

// A path a desktop entry can name exactly: no control character at all.
bool Representable(const QString& path)
{
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    }
    return true;
}

// The Exec value for one program without arguments: the path in double quotes with the characters
// that stay special inside them escaped, '%' doubled so it is no field code.
QString ExecValue(const QString& program)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')) quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return EscapeValue(quoted);
}

}  // namespace

QString DesktopEntryText(const QString& target, const QString& workingDirectory, const QString& name,
                         const QString& description)
{
    // A program or folder that the entry could only name wrongly gets no entry at all.
    if (!Representable(target) || !Representable(workingDirectory)) return QString();
    QString t = QStringLiteral("[Desktop Entry]\nType=Application\n");
    t += QStringLiteral("Name=") + EscapeValue(name) + QLatin1Char('\n');
    t += QStringLiteral("Comment=") + EscapeValue(description) + QLatin1Char('\n');
    t += QStringLiteral("Exec=") + ExecValue(target) + QLatin1Char('\n');
    t += QStringLiteral("Path=") + EscapeValue(workingDirectory) + QLatin1Char('\n');
    t += QStringLiteral("Terminal=false\n");
    return t;
}

int CreateShortcut(const QString& target, const QString& workingDirectory, const QString& linkPath,
                   const QString& description)
{
    QString name = QFileInfo(linkPath).fileName();
    if (name.endsWith(QLatin1String(".desktop"))) name.chop(8);
    const QString text = DesktopEntryText(target, workingDirectory, name, description);
    if (text.isEmpty()) return -3;
    QSaveFile f(linkPath);
    if (!f.open(QIODevice::WriteOnly)) return -1;
    f.write(text.toUtf8());
    if (!f.commit()) return -2;
    // Desktops start only entries that are executable by their owner.
    QFile::setPermissions(linkPath, QFile::permissions(linkPath) | QFile::ExeOwner | QFile::ExeUser);
    return 0;
}

}  // namespace pakrun
