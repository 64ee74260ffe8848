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

// Counts the times the announcer is shown: each showing is what a screen reader speaks.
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
    a->installEventFilter(&counter);

    a->Announce("Pair taken");
    Announce(&window, "Pair taken");  // the same text again must be spoken again
    Announce(&window, "No matches left");

    EXPECT_EQ(counter.shown, (std::vector<QString>{"Pair taken", "Pair taken", "No matches left"}));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(a);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->text(QAccessible::Name), "No matches left");
    EXPECT_FALSE(iface->state().invisible);
    EXPECT_FALSE(iface->state().focusable);
    EXPECT_EQ(a->LastText(), "No matches left");
    EXPECT_EQ(Announcer::Of(nullptr), nullptr);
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
