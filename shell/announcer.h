// Spoken announcements for screen readers: notification-role accessible objects that are shown
// with the text as their name, which Orca reads aloud (Qt 6.4 has no announcement event of its own).
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <array>

namespace tarnwick {

// A one-pixel child of a window that paints nothing and takes no input; to assistive technology it
// is a notification, and the showing of it is what a screen reader speaks.
class AnnouncerVoice : public QWidget {
    Q_OBJECT

public:
    explicit AnnouncerVoice(QWidget* window);
};

// The announcements of one window. The texts announced while one event is handled are spoken
// together once it has been handled, or before a message box opens when the event opens one
// (Flush). Each announcement is shown by the next of a few voices in turn: a reader asks for the
// name some time after the showing arrives, and a reader that lags behind a quick run of
// announcements then still finds each text on the object it was shown with, not the last one.
class Announcer : public QObject {
    Q_OBJECT

public:
    static constexpr int VoiceCount = 4;

    explicit Announcer(QWidget* window);

    // The announcer of `window`, made on first use; null for a null window.
    static Announcer* Of(QWidget* window);

    void Announce(const QString& text);
    // Speaks what waits at once.
    void Flush();

    // The text last announced, with what was announced with it (empty before the first).
    QString LastText() const { return last_; }
    // The voice that spoke last (the first one before any announcement).
    AnnouncerVoice* LastVoice() const { return voices_[static_cast<size_t>(lastVoice_)]; }
    const std::array<AnnouncerVoice*, VoiceCount>& Voices() const { return voices_; }

private:
    std::array<AnnouncerVoice*, VoiceCount> voices_{};
    int lastVoice_ = 0;
    int nextVoice_ = 0;
    QString last_;
    QString pending_;
    bool flushQueued_ = false;
};

// Announces `text` through the announcer of `window`; nothing for a null window.
void Announce(QWidget* window, const QString& text);

}  // namespace tarnwick
