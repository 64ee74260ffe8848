// Builds a desktop entry from arbitrary program path, folder, name and description (the input's
// four parts, split at zero bytes) and checks that the entry is valid and says exactly what it was
// given: one key a line, no control character in any value, the string escapes and the Exec
// quoting undone give back the name, the description, the program and the folder. A path that no
// entry can name exactly must give no entry.
#include <QString>
#include <QStringList>

#include <cstdint>

#include "desktop_link.h"

namespace {

bool Control(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }

// Undoes the escapes of a string value; false for a lone or unknown escape.
bool Unescape(const QString& v, QString& out) {
    out.clear();
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != QLatin1Char('\\')) {
            out += v[i];
            continue;
        }
        if (++i >= v.size()) return false;
        switch (v[i].unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: return false;
        }
    }
    return true;
}

// Undoes the Exec quoting of one quoted argument; false when it is not exactly one such argument.
bool Unquote(const QString& v, QString& out) {
    if (v.size() < 2 || !v.startsWith(QLatin1Char('"')) || !v.endsWith(QLatin1Char('"'))) return false;
    out.clear();
    for (qsizetype i = 1; i + 1 < v.size(); ++i) {
        const QChar c = v[i];
        if (c == QLatin1Char('\\')) {
            if (i + 2 >= v.size()) return false;
            const QChar n = v[++i];
            if (n != QLatin1Char('"') && n != QLatin1Char('`') && n != QLatin1Char('$') && n != QLatin1Char('\\')) return false;
            out += n;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')) {
            return false;
        } else if (c == QLatin1Char('%')) {
            if (i + 2 >= v.size() || v[i + 1] != QLatin1Char('%')) return false;  // a field code
            out += c;
            ++i;
        } else {
            out += c;
        }
    }
    return true;
}

// What a name or description reads as: other control characters than the three escaped ones are spaces.
QString Shown(const QString& text) {
    QString s = text;
    for (QChar& c : s) {
        if (Control(c) && c != QLatin1Char('\n') && c != QLatin1Char('\t') && c != QLatin1Char('\r')) c = QLatin1Char(' ');
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0');
    auto part = [&](int k) { return k < parts.size() ? QString::fromUtf8(parts[k]) : QString(); };
    const QString target = part(0), folder = part(1), name = part(2), description = part(3);
    const QString text = pakrun::DesktopEntryText(target, folder, name, description);

    bool representable = true;
    for (const QString& path : {target, folder}) {
        for (const QChar c : path) representable = representable && !Control(c);
    }
    if (!representable) {
        if (!text.isEmpty()) __builtin_trap();
        return 0;
    }
    if (QString::fromUtf8(text.toUtf8()) != text) __builtin_trap();

    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() != 8 || !lines.last().isEmpty()) __builtin_trap();
    if (lines[0] != QLatin1String("[Desktop Entry]") || lines[1] != QLatin1String("Type=Application") ||
        lines[6] != QLatin1String("Terminal=false"))
        __builtin_trap();
    const char* keys[] = {"Name=", "Comment=", "Exec=", "Path="};
    QString values[4];
    for (int k = 0; k < 4; ++k) {
        const QString& line = lines[2 + k];
        if (!line.startsWith(QLatin1String(keys[k]))) __builtin_trap();
        const QString value = line.mid(static_cast<qsizetype>(qstrlen(keys[k])));
        for (const QChar c : value) {
            if (Control(c)) __builtin_trap();
        }
        // A reader strips blanks after the '=': a value must not start with one.
        if (value.startsWith(QLatin1Char(' ')) || value.startsWith(QLatin1Char('\t'))) __builtin_trap();
        if (!Unescape(value, values[k])) __builtin_trap();
    }
    QString program;
    if (values[0] != Shown(name) || values[1] != Shown(description) || !Unquote(values[2], program) ||
        program != target || values[3] != folder)
        __builtin_trap();
    return 0;
}
