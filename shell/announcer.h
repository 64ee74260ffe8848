// Spoken announcements for screen readers: a notification-role accessible object that is shown
// with the text as its name, which Orca reads aloud (Qt 6.4 has no announcement event of its own).
#pragma once

#include <QString>
#include <QWidget>

namespace tarnwick {

// A one-pixel child of a window that paints nothing and takes no input; to assistive technology
// it is a notification. Showing it hides it, renames it to the text and shows it again: the
// showing notification is what a screen reader speaks. The texts announced while one event is
// handled are spoken together once it has been handled (a reader asks for the name after the
// event arrives, so a second showing at once would only repeat the last text), or before a
// message box opens when the event opens one (Flush).
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // The announcer of `window`, made on first use; null for a null window.
    static Announcer* Of(QWidget* window);

    void Announce(const QString& text);
    // Speaks what waits at once.
    void Flush();

    // The text last announced, with what was announced with it (empty before the first).
    QString LastText() const { return last_; }

private:
    QString last_;
    QString pending_;
    bool flushQueued_ = false;
};

// Announces `text` through the announcer of `window`; nothing for a null window.
void Announce(QWidget* window, const QString& text);

}  // namespace tarnwick
