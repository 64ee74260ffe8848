// The announcer: what a screen reader is sent, and that it leaves the window's pixels alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "shell/announcer.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tarnwick {
namespace {

// A window that paints a pattern, so that a stray paint of the announcer would show.
class Patterned : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(20, 200, 90));
        p.fillRect(0, 0, 3, 3, QColor(250, 10, 10));
    }
};

// Counts the times a voice is shown: each showing is what a screen reader speaks.
class ShowCounter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) shown.push_back(static_cast<QWidget*>(o)->accessibleName());
        return false;
    }
    std::vector<QString> shown;
};

TEST(Announcer, EachAnnouncementShowsANotificationNamedWithTheText) {
    Patterned window;
    window.resize(40, 30);
    window.show();
    Announcer* a = Announcer::Of(&window);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Announcer::Of(&window), a) << "one announcer per window";
    ShowCounter counter;
    for (AnnouncerVoice* v : a->Voices()) v->installEventFilter(&counter);

    a->Announce("Pair taken");
    QApplication::processEvents();
    Announce(&window, "Pair taken");  // the same text again must be spoken again
    QApplication::processEvents();
    Announce(&window, "No matches left");
    QApplication::processEvents();
    EXPECT_EQ(counter.shown, (std::vector<QString>{"Pair taken", "Pair taken", "No matches left"}));

    // What one event announces is spoken together, once; a message box speaks it at once.
    counter.shown.clear();
    Announce(&window, "Pair taken: Sun 1. 0 tiles left");
    Announce(&window, "Board cleared. You won");
    EXPECT_EQ(a->LastText(), "Pair taken: Sun 1. 0 tiles left. Board cleared. You won");
    a->Flush();
    EXPECT_EQ(counter.shown, std::vector<QString>{"Pair taken: Sun 1. 0 tiles left. Board cleared. You won"});
    QApplication::processEvents();
    EXPECT_EQ(counter.shown.size(), 1u);
    Announce(&window, "Hint: Sun 1 and Sun 1.");
    Announce(&window, "Score 3.");
    QApplication::processEvents();
    EXPECT_EQ(counter.shown.back(), "Hint: Sun 1 and Sun 1. Score 3.");
    Announce(&window, "No matches left");
    QApplication::processEvents();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(a->LastVoice());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->text(QAccessible::Name), "No matches left");
    EXPECT_FALSE(iface->state().invisible);
    EXPECT_FALSE(iface->state().focusable);
    EXPECT_EQ(a->LastText(), "No matches left");
    EXPECT_EQ(Announcer::Of(nullptr), nullptr);
}

// A reader that lags asks for the names after several showings have arrived: each showing must
// still carry its own text, so the voices of the last few announcements keep theirs.
TEST(Announcer, QuickAnnouncementsKeepTheirOwnTexts) {
    QWidget window;
    window.resize(40, 30);
    window.show();
    Announcer* a = Announcer::Of(&window);
    const std::vector<QString> texts{"Pair taken: Sun 1.", "Pair taken: Moon 2.", "No matches left", "Score 3."};
    std::vector<AnnouncerVoice*> spoke;
    for (const QString& t : texts) {
        Announce(&window, t);
        a->Flush();
        spoke.push_back(a->LastVoice());
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spoke[i]->accessibleName(), texts[i]);
        EXPECT_TRUE(spoke[i]->isVisible());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(spoke[i])->text(QAccessible::Name), texts[i]);
    }
    // The fifth announcement takes the first voice again, the oldest text.
    Announce(&window, "Board cleared. You won");
    a->Flush();
    EXPECT_EQ(a->LastVoice(), spoke[0]);
    EXPECT_EQ(spoke[1]->accessibleName(), texts[1]);
}

TEST(Announcer, PaintsNothingOverTheWindow) {
    Patterned window;
    window.resize(40, 30);
    window.show();
    const QImage before = window.grab().toImage();
    Announce(&window, "Pair taken");
    const QImage after = window.grab().toImage();
    EXPECT_EQ(before, after);
}

}  // namespace
}  // namespace tarnwick
