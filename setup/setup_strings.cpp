// Reads the installer's strings file and joins the page texts from its entries.
#include "setup_strings.h"

#include <QStringDecoder>

#include "file_read.h"

namespace pakrun {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads an optionally signed decimal number at `pos`, after white space. Saturates instead of overflowing.
bool ReadNumber(const QByteArray& b, qsizetype& pos, long long& value)
{
    while (pos < b.size() && IsSpace(b[pos])) ++pos;
    bool negative = false;
    if (pos < b.size() && (b[pos] == '+' || b[pos] == '-')) {
        negative = b[pos] == '-';
        ++pos;
    }
    qsizetype digits = 0;
    long long v = 0;
    while (pos < b.size() && b[pos] >= '0' && b[pos] <= '9') {
        if (v < 1000000000000LL) v = v * 10 + (b[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0) return false;
    value = negative ? -v : v;
    return true;
}

// One line from `pos` up to its line feed. The text stops at the first carriage return, line feed or
// zero byte and is cut to the longest kept length; `pos` moves past the line feed.
QString NextLine(const QByteArray& b, qsizetype& pos, bool utf8)
{
    qsizetype end = pos;
    while (end < b.size() && b[end] != '\n') ++end;
    qsizetype textEnd = pos;
    while (textEnd < end && b[textEnd] != '\r' && b[textEnd] != '\0' && textEnd - pos < kMaxLineLength) ++textEnd;
    QString line = utf8 ? QString::fromUtf8(b.constData() + pos, textEnd - pos)
                        : QString::fromLatin1(b.constData() + pos, textEnd - pos);
    pos = end < b.size() ? end + 1 : end;
    return line;
}

}  // namespace

bool ParseSetupStrings(const QByteArray& bytes, SetupStrings& out)
{
    qsizetype pos = 0;
    long long unused = 0, skip = 0;
    if (!ReadNumber(bytes, pos, unused) || !ReadNumber(bytes, pos, skip)) return false;

    // The strings files of other languages are UTF-8; a file that is not is read a character per byte.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder(bytes);
    const bool utf8 = !decoder.hasError();
    SetupStrings table;
    // The rest of the first line is the first candidate for passing over; only non-empty lines count.
    while (skip > 0 && pos < bytes.size()) {
        if (!NextLine(bytes, pos, utf8).isEmpty()) --skip;
    }
    while (pos < bytes.size() && table.entries.size() < kMaxEntries) {
        QString line = NextLine(bytes, pos, utf8);
        if (!line.isEmpty()) table.entries.append(line);
    }
    out = std::move(table);
    return true;
}

bool ReadSetupStrings(const QString& path, SetupStrings& out)
{
    QByteArray bytes;
    if (ReadRegularFile(path, kStringsFileLimit, bytes) != ReadOutcome::Read) return false;
    return ParseSetupStrings(bytes, out);
}

bool SetupStringsComplete(const SetupStrings& s)
{
    if (!s.Has(38) || !s.Has(50)) return false;
    return IsSingleName(s.At(0)) && IsSingleName(s.At(16)) && IsSingleName(FileOfEntry(s.At(50)));
}

QString FileOfEntry(const QString& entry)
{
    const qsizetype cut = std::max(entry.lastIndexOf(QLatin1Char('\\')), entry.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? entry : entry.mid(cut + 1);
}

bool IsSingleName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

namespace texts {

QString WelcomeSentence(const SetupStrings& s)
{
    QString t = s.At(1) + s.At(0);
    if (s.Has(51)) t += QLatin1Char(' ') + s.At(51);
    return t + s.At(2);
}
QString WelcomeTitle(const SetupStrings& s) { return s.At(33) + s.At(0); }
QString DestinationWhere(const SetupStrings& s) { return s.At(5) + s.At(0); }
QString DestinationBrowse(const SetupStrings& s) { return s.At(6) + s.At(0) + s.At(7) + s.At(8) + s.At(9); }
QString DestinationFolder(const SetupStrings& s) { return s.At(10) + s.At(0) + s.At(11) + s.At(12) + s.At(13); }
QString BrowseButton(const SetupStrings& s) { return s.At(8) + QLatin1String("..."); }
QString ShortcutsIntro(const SetupStrings& s) { return s.At(21) + s.At(0) + s.At(22); }
QString StartMenuBox(const SetupStrings& s) { return s.At(24) + s.At(0) + s.At(25); }
QString DesktopBox(const SetupStrings& s) { return s.At(26) + s.At(0) + s.At(27); }
QString FinishNote(const SetupStrings& s) { return s.At(28) + s.At(29) + s.At(30) + s.At(0) + s.At(31); }
QString Own(const SetupStrings& s, int n, const char* english)
{
    return s.Has(n) && s.At(n) != QLatin1String("-") ? s.At(n) : QString::fromLatin1(english);
}

}  // namespace texts

}  // namespace pakrun
