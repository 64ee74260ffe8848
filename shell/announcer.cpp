// The notification object behind spoken announcements, and its accessible interface.
#include "shell/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarnwick {

namespace {

constexpr const char* AnnouncerName = "announcer";

// The announcer's accessible face: a notification whose name is the text last announced.
QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tarnwick::Announcer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    // Qt's own widget factory is installed with the application and asked first only for classes it
    // knows; ours is installed once the first announcer exists, after the application object.
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(AnnouncerName);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setGeometry(0, 0, 1, 1);
    hide();
}

Announcer* Announcer::Of(QWidget* window) {
    if (!window) return nullptr;
    if (auto* a = window->findChild<Announcer*>(AnnouncerName, Qt::FindDirectChildrenOnly)) return a;
    return new Announcer(window);
}

void Announcer::Announce(const QString& text) {
    last_ = text;
    // A shown notification is spoken once; to speak again it is hidden, renamed and shown anew.
    hide();
    setAccessibleName(text);
    show();
    raise();
}

void Announce(QWidget* window, const QString& text) {
    if (Announcer* a = Announcer::Of(window)) a->Announce(text);
}

}  // namespace tarnwick
