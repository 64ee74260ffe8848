// Reading the translation sources, and loading a language into the running application.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "board/text.h"

namespace tarnwick::testing {

// A comma-separated list fixed at build time; the English source language is not in it.
inline QStringList Languages() { return QString::fromLatin1(TARNWICK_LANGUAGE_LIST).split(QLatin1Char(',')); }
inline QString TsPath(const QString& language) {
    return QStringLiteral(TARNWICK_SOURCE_DIR "/translations/tarnwick_%1.ts").arg(language);
}

struct TsMessage {
    QString context, source, translation, type;
};

// Every message of a .ts file; `ok` false when the file cannot be read or parsed.
inline std::vector<TsMessage> ReadTs(const QString& path, bool& ok) {
    std::vector<TsMessage> out;
    QFile f(path);
    ok = f.open(QIODevice::ReadOnly);
    if (!ok) return out;
    QXmlStreamReader xml(&f);
    QString context;
    TsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The message is stored when it closes, because its source and translation arrive as
            // child elements after it opens.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) out.push_back(m);
            continue;
        }
        // The context name comes before the context's messages and applies to each of them until
        // the next name.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting afresh clears the source, translation and type left over from the previous
            // message.
            m = TsMessage{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The type attribute is empty for a finished translation and names the state
            // otherwise.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
        }
    }
    ok = !xml.hasError();
    return out;
}

// Pairs that repeat within one context collapse into one key, while one source in two contexts
// stays two keys.
inline std::set<std::pair<QString, QString>> Keys(const std::vector<TsMessage>& messages) {
    std::set<std::pair<QString, QString>> keys;
    for (const TsMessage& m : messages) keys.insert({m.context, m.source});
    return keys;
}

inline std::string Describe(const QString& language, const TsMessage& m) {
    return "translations/tarnwick_" + language.toStdString() + ".ts, context " + m.context.toStdString() +
           ", source \"" + m.source.toStdString() + "\"";
}

inline std::string TranslateBoardText(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

// Installs a language's translation (and the board's route to it) for the life of the object.
class LanguageScope {
public:
    // The scope owns the translator and sends the board's text lookups through the same installed
    // translators.
    explicit LanguageScope(QTranslator* translator) : translator_(translator) {
        QCoreApplication::installTranslator(translator_.get());
        SetTextTranslator(&TranslateBoardText);
    }
    explicit LanguageScope(const QString& language) : LanguageScope(Load(language)) {}
    // The board's route is cleared before the translator is removed, and the translator is deleted
    // only after this body ends, so it is never deleted while still installed.
    ~LanguageScope() {
        SetTextTranslator(nullptr);
        QCoreApplication::removeTranslator(translator_.get());
    }
    bool Loaded() const { return !translator_->isEmpty(); }

private:
    // An empty language, or a file that does not load, leaves the translator empty, so the texts
    // stay English and Loaded reports false.
    static QTranslator* Load(const QString& language) {
        auto* t = new QTranslator;
        if (!language.isEmpty()) (void)t->load(QStringLiteral("tarnwick_") + language, QStringLiteral(TARNWICK_QM_DIR));
        return t;
    }
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace tarnwick::testing
