// Spoken announcements for screen readers: a notification-role accessible object that is shown
// with the text as its name, which Orca reads aloud (Qt 6.4 has no announcement event of its own).
#pragma once

#include <QString>
#include <QWidget>

namespace tarnwick {

// A one-pixel child of a window that paints nothing and takes no input; to assistive technology
// it is a notification. Every Announce hides it, renames it to the text and shows it again: the
// showing notification is what a screen reader speaks.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // The announcer of `window`, made on first use; null for a null window.
    static Announcer* Of(QWidget* window);

    void Announce(const QString& text);

    // The text last announced (empty before the first).
    QString LastText() const { return last_; }

private:
    QString last_;
};

// Announces `text` through the announcer of `window`; nothing for a null window.
void Announce(QWidget* window, const QString& text);

}  // namespace tarnwick
